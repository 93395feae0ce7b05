// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/board/GridSystem.hpp"
#include "game/model/BugFixer.hpp"
#include "game/model/GameStates.hpp"
#include "game/model/StaticDelay.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

using GameStatesTest = BoardScenario;

// Counts only the lines added after the start-up log, so ticks at 2, 4 and 6 s make exactly three.
// The last tick falls on the end of the wait and has to be included.
TEST_F(GameStatesTest, StateLineIsLoggedEveryTwoSecondsFromTheStart) {
    const std::size_t before = game->log.lines.size();
    game->Wait(6.0);
    const std::size_t lines = game->log.lines.size() - before;
    EXPECT_EQ(lines, 3u);
    EXPECT_EQ(game->log.lines.back(), "GameState game False");
    GridSystem::MatchActive = true;
    GameStates::gameState = GameStatesEnum::upgrade;
    game->Wait(2.0);
    EXPECT_EQ(game->log.lines.back(), "GameState upgrade True");
}

struct WatchdogCase {
    const char* name;
    int heldFrames;  // at 60 fps
    // The flag drops for one extra frame after frame 60. Of the 181 held frames, 121 follow the
    // drop, about two seconds, so the count never passes three.
    bool flickerAt60;
    bool tripped;
};

class WatchdogTest : public BoardScenario, public ::testing::WithParamInterface<WatchdogCase> {};

TEST_P(WatchdogTest, ReleasesAFlagHeldForMoreThanThreeSeconds) {
    const WatchdogCase& c = GetParam();
    GameStates::gameState = GameStatesEnum::Tutorial;
    GridSystem::MatchActive = true;
    for (int frame = 1; frame <= c.heldFrames; ++frame) {
        game->Frames(1);
        if (c.flickerAt60 && frame == 60) {
            GridSystem::MatchActive = false;
            game->Frames(1);
            GridSystem::MatchActive = true;
        }
    }
    // A trip has to change both values: the flag falls and the state returns to game. An untripped
    // case must leave both alone.
    EXPECT_EQ(!GridSystem::MatchActive, c.tripped);
    EXPECT_EQ(GameStates::gameState == GameStatesEnum::game, c.tripped);
    // Both values are static and so outlive this test body; an untripped case would otherwise
    // leave Tutorial and a raised flag behind.
    GameStates::gameState = GameStatesEnum::game;
    GridSystem::MatchActive = false;
}

INSTANTIATE_TEST_SUITE_P(Cases, WatchdogTest,
                         ::testing::Values(WatchdogCase{"ExactlyThreeSeconds", 180, false, false},
                                           WatchdogCase{"OneFrameMore", 181, false, true},
                                           WatchdogCase{"FlickerRestartsTheCount", 181, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameStatesTest, BusyPulsesClearAQuarterSecondAfterTheLast) {
    GridSystem::Instance->BusyPulse();
    game->Frames(6);  // 0.1 s
    GridSystem::Instance->BusyPulse();
    game->Frames(14);  // 0.25 s after the first
    // Twenty frames in, the first pulse's own 15 frames are over, yet the flag holds because the
    // second pulse, 14 frames old, has restarted the delay.
    EXPECT_TRUE(GridSystem::MatchActive);
    game->Frames(1);
    EXPECT_FALSE(GridSystem::MatchActive) << "0.25 s after the second pulse";
}

TEST_F(GameStatesTest, DelayRunsOnALaterFrameAndNeverForADestroyedHost) {
    int runs = 0;
    auto& host = world().CreateObject("Host").AddComponent<BugFixer>();
    host.StartCoroutine(StaticDelay::Delay([&runs] { ++runs; }, 0.0f));
    EXPECT_EQ(runs, 0) << "never inside the starting call";
    game->Frames(1);
    EXPECT_EQ(runs, 1);
    host.StartCoroutine(StaticDelay::Delay([&runs] { ++runs; }, 0.5f));
    // The host goes while the half-second delay is still pending, so its coroutine must end with
    // it and the count stays at one.
    world().DestroyImmediate(host.gameObject());
    game->Wait(1.0);
    EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace epochs::testing
