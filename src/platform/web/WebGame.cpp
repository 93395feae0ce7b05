// SPDX-License-Identifier: MIT
#include "platform/web/WebGame.hpp"

#include <algorithm>

#include "engine/FrameAdvance.hpp"
#include "game/scene/Scenes.hpp"
#include "game/wiring/ProcessState.hpp"

namespace epochs::web {

namespace {

// The longest step the game takes in one frame, so that a stalled page is no jump.
constexpr float kLongestStep = 0.1f;
// The page's frames come with the display's, most often sixty a second.
constexpr double kFrameTime = 1.0 / 60.0;

}  // namespace

WebGame::WebGame(std::uint64_t seed, const std::filesystem::path& dataDir) : dataFolder_(dataDir) {
    engine::Services services;
    services.dataFolder = &dataFolder_;
    services.log = &log_;
    services.audio = &audio_;
    services.haptics = &haptics_;
    wiring::ResetProcessState();
    world_ = std::make_unique<engine::World>(services, seed);
    RegisterGame(*world_);
    LaunchGame(*world_);
}

WebGame::~WebGame() = default;

double WebGame::Frame(double seconds, int width, int height) {
    engine::AdvanceFrame(*world_, std::max(0.0, seconds), kFrameTime, kLongestStep);
    if (painter_.Draw(*world_, width, height)) return 0.0;
    return engine::SecondsUntilDue(*world_);
}

void WebGame::Press(float x, float y) {
    world_->input().PressPointer(painter_.worldView().ToWorld(x, y));
}

void WebGame::Move(float x, float y) {
    world_->input().MovePointer(painter_.worldView().ToWorld(x, y));
}

void WebGame::Release(float x, float y) {
    Move(x, y);
    world_->input().ReleasePointer();
}

void WebGame::Cancel() {
    world_->input().CancelPointer();
}

void WebGame::Key(const std::string& name, bool down) {
    if (down) {
        world_->input().PressKey(name);
    } else {
        world_->input().ReleaseKey(name);
    }
}

void WebGame::SetFocus(bool focused) {
    world_->SetFocus(focused);
}

}  // namespace epochs::web
