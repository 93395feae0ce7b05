// SPDX-License-Identifier: MIT
#include "platform/host/GameHost.hpp"

#include <gtest/gtest.h>

#include "engine/FrameAdvance.hpp"
#include "game/board/GridSystem.hpp"
#include "game/model/GameStates.hpp"
#include "game/services/AnalyticsSink.hpp"
#include "platform/headless/RecordingServices.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::host {
namespace {

using epochs::testing::TempFolder;
using epochs::testing::WriteLessonDone;

constexpr float kFrame = 1.0f / 60.0f;

struct HostedRun {
    explicit HostedRun(const std::filesystem::path& folder, engine::Recording* record = nullptr) {
        GameHost::Options options;
        options.seed = 4;
        options.dataDir = folder;
        options.fps = 30;
        options.record = record;
        game = std::make_unique<GameHost>(options, FrontEnd{&log, &audio, nullptr, nullptr});
    }
    headless::RecordingLog log;
    headless::RecordingAudio audio;
    std::unique_ptr<GameHost> game;
};

TEST(GameHostTest, ARunStartsFromALaunchedAppsStateWithTheGameInItsWorld) {
    TempFolder folder;
    WriteLessonDone(folder.path());
    GameStates::gameState = GameStatesEnum::upgrade;
    GridSystem::MatchActive = true;
    HostedRun run(folder.path());
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    EXPECT_FALSE(GridSystem::MatchActive);
    EXPECT_TRUE(AnalyticsSink::Recorded().empty());
    EXPECT_EQ(run.game->world().services().dataFolder, &run.game->dataFolder());
    EXPECT_EQ(run.game->world().services().log, &run.log);
    for (int frame = 0; frame < 150; ++frame) run.game->Frame(kFrame, true);
    EXPECT_NE(GridSystem::Instance, nullptr) << "the start-up scene has loaded the game scene";
}

TEST(GameHostTest, ARecordingHoldsTheRunsStartAndEndsWithIt) {
    TempFolder folder;
    WriteLessonDone(folder.path());
    engine::Recording record;
    {
        HostedRun run(folder.path(), &record);
        ASSERT_NE(run.game->recorder(), nullptr);
        run.game->Quit();
    }
    EXPECT_EQ(record.seed, 4u);
    EXPECT_EQ(record.fps, 30);
    EXPECT_EQ(record.startingSave, std::optional<std::string>(R"({"tutorialComplete":true})"));
}

TEST(GameHostTest, AStallIsNoJumpAndAStillGameRestsUntilItsNextEvent) {
    TempFolder folder;
    WriteLessonDone(folder.path());
    HostedRun run(folder.path());
    engine::World& world = run.game->world();
    // The start-up scene loads the game scene 2 s in: five seconds of a stalled clock pass still up
    // to then, and the frame with work takes no more than the longest step.
    world.Step(kFrame);
    const double before = world.time();
    run.game->Advance(5.0, kFrame);
    EXPECT_LE(world.time() - before, 2.0 + GameHost::kLongestStep);
    EXPECT_GE(world.time() - before, GameHost::kLongestStep - 1e-6);
    EXPECT_EQ(run.game->SecondsToRest(false), 0.0) << "a frame that showed something new wants the next";
    EXPECT_EQ(run.game->SecondsToRest(true), engine::SecondsUntilDue(world));
}

}  // namespace
}  // namespace epochs::host
