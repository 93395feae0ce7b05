// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/board/GridAreaSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/Script.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::headless {
namespace {

// Everything a run leaves behind that a player or a test could see, taken after each command.
struct Trace {
    std::vector<std::string> dumps;
    std::vector<std::string> log;
    std::vector<std::pair<double, std::string>> sounds;
    long long stillFrames = 0;
};

Trace Play(const std::string& save, const std::string& script, bool skipStillFrames) {
    testing::TempFolder folder;
    if (!save.empty()) std::ofstream(folder.path() / "saveData.json") << save;
    HeadlessGame::Options options;
    options.seed = 11;
    options.dataDir = folder.path();
    options.skipStillFrames = skipStillFrames;
    // Left over from the previous game in this process, which a player's process never has.
    GridAreaSystem::activeMoveGridObjes.clear();
    Trace trace;
    {
        HeadlessGame game(options);
        const ParsedScript parsed = ParseScript(script);
        EXPECT_TRUE(parsed.ok()) << parsed.error;
        std::ostringstream out;
        for (const ScriptCommand& command : parsed.commands) {
            EXPECT_EQ(game.Execute(command, out), "") << "line " << command.line;
            trace.dumps.push_back(game.Dump());
        }
        game.Quit();
        trace.dumps.push_back(game.Dump());
        trace.log = game.log.lines;
        for (const auto& played : game.audio.played) trace.sounds.emplace_back(played.time, played.clip);
        trace.stillFrames = game.stillFrames();
    }
    return trace;
}

struct Scenario {
    const char* name;
    const char* save;
    const char* script;
};

// Skipping the frames in which nothing is due must give the same game, frame for frame: the same state
// after every command, the same log and the same sounds at the same times.
TEST(StillFrames, ARunThatSkipsStillFramesEqualsOneThatRunsThemAll) {
    const Scenario runs[] = {
        {"first play, lesson untouched", "", "wait 12\ntap 0 0\nwait 4\n"},
        {"a game played with pauses", R"({"tutorialComplete":true,"sourceFood":40})",
         "wait 5\ndrag 0 4 1 4\nwait 0.4\ndrag 2 5 2 4\nwait 3\ndrag 3 3 3 4\nframes 7\ndrag 1 1 1 2\n"
         "hold KP_PLUS 2\nwait 6\nfocus lost\nwait 1\nfocus gained\nkey F\nwait 8\n"},
    };
    for (const Scenario& run : runs) {
        SCOPED_TRACE(run.name);
        const Trace stepped = Play(run.save, run.script, false);
        const Trace skipped = Play(run.save, run.script, true);
        EXPECT_EQ(stepped.stillFrames, 0);
        EXPECT_GT(skipped.stillFrames, 0) << "the run never stood still, so it shows nothing";
        ASSERT_EQ(skipped.dumps.size(), stepped.dumps.size());
        for (std::size_t i = 0; i < stepped.dumps.size(); ++i) {
            EXPECT_EQ(skipped.dumps[i], stepped.dumps[i]) << "after command " << i;
        }
        EXPECT_EQ(skipped.log, stepped.log);
        EXPECT_EQ(skipped.sounds, stepped.sounds);
    }
}

// The level number and the era bar refresh on a timer; on a board left alone their values stand, and a
// still board sleeps through their refreshes: it wakes only for the state line logged every 2 s. A
// technology taken makes the number's next refresh due, which pops it.
TEST(StillFrames, AStillBoardWakesForNoRefreshUntilItsValueMoves) {
    testing::TempFolder folder;
    std::ofstream(folder.path() / "saveData.json") << R"({"tutorialComplete":true,"sourceFood":40})";
    HeadlessGame::Options options;
    options.seed = 11;
    options.dataDir = folder.path();
    options.skipStillFrames = true;
    GridAreaSystem::activeMoveGridObjes.clear();
    HeadlessGame game(options);
    std::ostringstream out;
    const auto wait = [&](const char* line) {
        const ParsedScript parsed = ParseScript(line);
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        for (const ScriptCommand& command : parsed.commands) ASSERT_EQ(game.Execute(command, out), "");
    };
    wait("wait 8\n");
    const std::int64_t frames = game.world().frame();
    const long long still = game.stillFrames();
    wait("wait 10\n");
    EXPECT_EQ(game.world().frame() - frames, 600);
    EXPECT_LE(600 - (game.stillFrames() - still), 6) << "frames stepped in 10 s of a still board";
    engine::World& world = game.world();
    ++GameDatas::gameDataReso().activeUpgradeLevel;
    EXPECT_LE(world.NextWake() - world.time(), 0.2 + 1e-6);
    --GameDatas::gameDataReso().activeUpgradeLevel;
}

}  // namespace
}  // namespace epochs::headless
