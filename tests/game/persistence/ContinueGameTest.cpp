// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "engine/Json.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

namespace json = engine::json;

void Play(headless::HeadlessGame& game, const std::string& lines) {
    ASSERT_EQ(RunLines(game, lines), "");
}

// The game data of a dump, less what names live objects of one run: the snapshot's "obj" members.
json::Value Continuable(const json::Value& dump) {
    json::Value data = dump.at("gameData");
    for (json::Value& cell : data.at("activeGridObjects")) cell.erase("obj");
    return data;
}

TEST(ContinueGame, ASecondRunOnTheSameFolderContinuesTheBoardAndTheCounters) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json",
              R"({"tutorialComplete":true,"foodMaxCardLevel":3,"sourceFood":15,"sourceIndustry":4})");
    json::Value left;
    {
        auto first = StartGame(folder.path(), 11);
        ReachIdleGameScene(*first);
        // The food row merges, a refill follows; the second move leaves the last refill in flight.
        Play(*first, "drag 2 5 2 4\nwait 3\ndrag 3 5 2 5\nwait 0.3");
        first->Quit();
        left = *json::Parse(first->Dump());
    }
    ASSERT_GT(left.at("board").size(), 0u);

    auto second = StartGame(folder.path(), 99);
    ReachIdleGameScene(*second);
    const json::Value continued = *json::Parse(second->Dump());

    EXPECT_EQ(continued.at("board"), left.at("board"));
    EXPECT_EQ(Continuable(continued), Continuable(left));
    EXPECT_EQ(LogLine(*second, "SaveSystem"), "");
    EXPECT_EQ(LogLine(*second, "LoadGrid"), "");
}

}  // namespace
}  // namespace epochs::testing
