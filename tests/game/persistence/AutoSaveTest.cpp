// SPDX-License-Identifier: MIT
#include "game/persistence/AutoSave.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/Json.hpp"
#include "engine/World.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/persistence/SaveSettler.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

namespace json = engine::json;

void Play(headless::HeadlessGame& game, const std::string& lines) {
    ASSERT_EQ(RunLines(game, lines), "");
}

// Three food cards at (0, 0), (1, 0) and (2, 1), an industry card at (5, 7): dragging (2, 1) up to (2, 0)
// merges the row into a level-2 food card at (2, 0).
constexpr const char* kPosition =
    R"({"tutorialComplete":true,"resourceCounter":40,"sourceFood":20,"sourceIndustry":5,"sourceHuman":1,)"
    R"("foodMaxCardLevel":2,"industryMaxCardLevel":2,"humanMaxCardLevel":2,"activeGridObjects":[)"
    R"({"gridX":0,"gridY":0,"cardType":0,"cardLevel":1},{"gridX":1,"gridY":0,"cardType":0,"cardLevel":1},)"
    R"({"gridX":2,"gridY":1,"cardType":0,"cardLevel":1},{"gridX":5,"gridY":7,"cardType":1,"cardLevel":1}]})";

std::string Saved(const TempFolder& folder) {
    return ReadText(folder.path() / "saveData.json").value_or("");
}

TEST(AutoSave, OpeningAndLeavingTheGameAloneWritesNothing) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json", kPosition);
    auto game = StartGame(folder.path());
    ReachIdleGameScene(*game);
    game->Wait(20.0);
    EXPECT_EQ(Saved(folder), kPosition);
    EXPECT_EQ(SaveSystem::instance->writes(), 0);
}

TEST(AutoSave, ASettledMoveIsOnDiskAsAFocusLossWouldWriteIt) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json", kPosition);
    auto game = StartGame(folder.path());
    ReachIdleGameScene(*game);
    Play(*game, "drag 2 1 2 0");
    // While the merge, the refill and the counts are under way, the file still holds the game before it.
    int framesToSettle = 0;
    while (!MovesSettled() && framesToSettle < 600) {
        EXPECT_EQ(Saved(folder), kPosition) << framesToSettle << " frames after the drag";
        game->Frames(1);
        ++framesToSettle;
    }
    ASSERT_TRUE(MovesSettled());
    game->Frames(1);
    const std::string autosaved = Saved(folder);
    const auto record = json::Parse(autosaved);
    ASSERT_TRUE(record) << autosaved;
    EXPECT_GT(record->at("resourceCounter").get<int>(), 40);
    EXPECT_EQ(record->at("sourceFood"), 20 - 1 + 3);
    bool merged = false;
    for (const auto& card : record->at("activeGridObjects"))
        merged |= card.at("gridX") == 2 && card.at("gridY") == 0 && card.at("cardLevel") == 2;
    EXPECT_TRUE(merged) << autosaved;
    EXPECT_EQ(*ReadText(folder.path() / "saveData.json.prev"), kPosition) << "the game before the move";

    // Nothing more is due until the next move: the frames after it write nothing again.
    const int writes = SaveSystem::instance->writes();
    game->Wait(5.0);
    EXPECT_EQ(SaveSystem::instance->writes(), writes);

    game->world().SetFocus(false);
    EXPECT_EQ(Saved(folder), autosaved) << "a focus loss writes the very same record";
}

TEST(AutoSave, EachMoveIsWrittenOnceItHasSettled) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json", kPosition);
    auto game = StartGame(folder.path());
    ReachIdleGameScene(*game);
    // A plain move, then one back: two rounds, each on disk once it is done.
    for (const char* move : {"drag 5 7 5 6", "drag 5 6 5 7"}) {
        SCOPED_TRACE(move);
        const int writes = SaveSystem::instance->writes();
        Play(*game, std::string(move) + "\nsettle\nframes 1");
        EXPECT_EQ(SaveSystem::instance->writes(), writes + 1);
    }
    const auto record = json::Parse(Saved(folder));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->at("resourceCounter"), 42);
}

// The bot's folder goes with its run: moves are not written one by one, and leaving still saves the game.
TEST(AutoSave, AThrowawayFolderIsSavedOnlyOnLeaving) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json", kPosition);
    headless::HeadlessGame::Options options;
    options.seed = 3;
    options.dataDir = folder.path();
    options.throwawayFolder = true;
    auto game = std::make_unique<headless::HeadlessGame>(options);
    ReachIdleGameScene(*game);
    Play(*game, "drag 5 7 5 6\nsettle\nframes 1\ndrag 5 6 5 7\nsettle\nwait 5");
    EXPECT_EQ(SaveSystem::instance->writes(), 0);
    EXPECT_EQ(Saved(folder), kPosition);
    game->Quit();
    const auto record = json::Parse(Saved(folder));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->at("resourceCounter"), 42);
}

}  // namespace
}  // namespace epochs::testing
