// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/Cli.hpp"
#include "engine/World.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveFileLoader.hpp"
#include "game/persistence/SaveFolder.hpp"

namespace epochs::testing {
namespace {

// A game in progress and the one before it: the two generations a first write must not both replace.
constexpr const char* kSave =
    R"({"tutorialComplete":true,"resourceCounter":57,"sourceFood":12,"activeUpgradeLevel":3})";
// Differs from kSave in resourceCounter (56 against 57), so the counter alone tells which
// generation a file holds.
constexpr const char* kPrevious =
    R"({"tutorialComplete":true,"resourceCounter":56,"sourceFood":13,"activeUpgradeLevel":3})";

void WriteBoth(const TempFolder& folder) {
    WriteText(folder.path() / "saveData.json", kSave);
    WriteText(folder.path() / "saveData.json.prev", kPrevious);
}

// Reads through the loader on top of the authored record, so files are compared by value. A file
// the game wrote need not match the short hand-written text byte for byte.
int Counter(const std::string& text) {
    GameDatasScriptable record = LoadAuthoredRecord("GameDatasReso");
    LoadSaveText(text, record);
    return record.resourceCounter;
}

TEST(FirstWrite, AFocusLossOrAQuitBeforeTheFirstFrameLeavesBothSavesAsTheyWere) {
    // The empty script covers the plain quit, and the second one loses focus twice, with a regain
    // between.
    const std::vector<std::string> scripts = {"focus lost\n", "focus lost\nfocus gained\nfocus lost\n", ""};
    for (const std::string& script : scripts) {
        SCOPED_TRACE(script);
        TempFolder folder;
        WriteBoth(folder);
        std::istringstream in(script);
        std::ostringstream out;
        std::ostringstream err;
        ASSERT_EQ(app::RunEpochs({"run", "--headless", "--data-dir", folder.path().string(), "--script", "-"},
                                 in, out, err),
                  0)
            << err.str();
        // Exact text is compared here, since even a rewrite with equal values would count as a
        // write.
        EXPECT_EQ(ReadText(folder.path() / "saveData.json"), kSave);
        EXPECT_EQ(ReadText(folder.path() / "saveData.json.prev"), kPrevious);
    }
}

TEST(FirstWrite, OnceReadTheGameIsWrittenAsItWasLoadedAndThePreviousIsTheSaveItCameFrom) {
    TempFolder folder;
    WriteBoth(folder);
    auto game = StartGame(folder.path());
    // This loss comes before any frame and must write nothing. Had it written, the later write
    // would push that record into the .prev file, and kSave would no longer be there.
    game->world().SetFocus(false);
    game->Frames(1);
    game->world().SetFocus(false);
    EXPECT_EQ(Counter(*ReadText(folder.path() / "saveData.json")), 57);
    EXPECT_EQ(ReadText(folder.path() / "saveData.json.prev"), kSave);
}

TEST(FirstWrite, APreviousSaveAloneIsTheGameThatGoesOn) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json.prev", kPrevious);
    auto game = StartGame(folder.path());
    game->Frames(1);
    EXPECT_EQ(GameDatas::gameDataReso().resourceCounter, 56);
    game->Quit();
    EXPECT_EQ(Counter(*ReadText(folder.path() / "saveData.json")), 56);
    // Both files end at 56: the loaded game becomes the main save, and the .prev file still holds
    // the same game, not a record with starting values.
    EXPECT_EQ(Counter(*ReadText(folder.path() / "saveData.json.prev")), 56)
        << "no fresh record took the last good game's place";
}

}  // namespace
}  // namespace epochs::testing
