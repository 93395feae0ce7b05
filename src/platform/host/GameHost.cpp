// SPDX-License-Identifier: MIT
#include "platform/host/GameHost.hpp"

#include "engine/FrameAdvance.hpp"
#include "game/economy/DailyGame.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "game/scene/Scenes.hpp"
#include "game/services/AnalyticsSink.hpp"
#include "game/wiring/ProcessState.hpp"

namespace epochs::host {

// Sets up a run in a fixed order: services, the recording's header, the process-wide reset, then
// the world with the game registered and launched in it. The recorder comes last because it needs
// a finished world.
GameHost::GameHost(const Options& options, const FrontEnd& frontEnd)
    : dataFolder_(options.dataDir, options.throwawayFolder ? engine::DataFolder::Durability::Unsynced
                                                           : engine::DataFolder::Durability::Synced) {
    engine::Services services;
    services.dataFolder = &dataFolder_;
    services.log = frontEnd.log;
    services.audio = frontEnd.audio;
    services.haptics = frontEnd.haptics;
    services.screen = frontEnd.screen;
    services.writesInBackground = options.writesInBackground;
    services.savesEachMove = !options.throwawayFolder;
    if (options.record != nullptr) {
        options.record->seed = options.seed;
        options.record->fps = options.fps;
        // Read before the game launches, so the recording holds the save as the run found it.
        options.record->startingSave =
            dataFolder_.Read(SaveSystem::FILE_NAME, nullptr, SaveSystem::MOST_SAVE_BYTES);
        // A daily game started in the run is dealt from this day, which its replay must take again.
        if (const int today = DailyGame::Today(); today != 0)
            options.record->date = DailyGame::DateText(today);
    }
    // Each run starts as a newly launched app would, whatever an earlier run in this process left.
    wiring::ResetProcessState();
    AnalyticsSink::Keep(options.keepsAnalytics);
    AnalyticsSink::EchoTo(options.serviceCalls);
    // The seed given to the world is the one written into the recording, so a replay starts from
    // the same number.
    world_ = std::make_unique<engine::World>(services, options.seed);
    RegisterGame(*world_);
    LaunchGame(*world_);
    if (options.record != nullptr) recorder_ = std::make_unique<engine::Recorder>(*world_, *options.record);
}

// The recorder holds on to the world, so it goes first. The sink outlives this host and must not
// keep the caller's log.
GameHost::~GameHost() {
    recorder_.reset();
    world_.reset();
    AnalyticsSink::EchoTo(nullptr);
}

void GameHost::Advance(double elapsed, double frameTime) {
    engine::AdvanceFrame(*world_, elapsed, frameTime, kLongestStep, recorder_.get());
}

// Without `skipStill` the idle test is never made and every call steps the world.
bool GameHost::Frame(float step, bool skipStill) {
    if (skipStill && world_->Idle(step)) return false;
    world_->Step(step);
    return true;
}

double GameHost::SecondsToRest(bool frameShowedNothingNew) const {
    return frameShowedNothingNew ? engine::SecondsUntilDue(*world_) : 0.0;
}

void GameHost::Quit() {
    // Focus is lost while the recorder is still attached; only then is the recording closed.
    world_->SetFocus(false);
    if (recorder_) recorder_->Finish();
}

}  // namespace epochs::host
