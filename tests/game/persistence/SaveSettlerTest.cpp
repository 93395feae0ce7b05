// SPDX-License-Identifier: MIT
#include "game/persistence/SaveSettler.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/MoveUnderWay.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

namespace json = engine::json;

void Play(headless::HeadlessGame& game, const std::string& lines) {
    ASSERT_EQ(RunLines(game, lines), "");
}

// Three level-1 cards of one kind at (0, 0), (1, 0) and (2, 1), and a card of another kind at (5, 7):
// dragging (2, 1) up to (2, 0) completes the row and merges it into a level-2 card at (2, 0).
std::string Position(int kind) {
    const std::string card = R"({"gridX":%X,"gridY":%Y,"cardType":%K,"cardLevel":1})";
    // Each placeholder occurs once in the template, so one replace apiece is enough.
    const auto at = [&](int x, int y, int k) {
        std::string c = card;
        c.replace(c.find("%X"), 2, std::to_string(x));
        c.replace(c.find("%Y"), 2, std::to_string(y));
        c.replace(c.find("%K"), 2, std::to_string(k));
        return c;
    };
    // The odd card is kind 0 when the row is kind 1 and kind 1 otherwise, so it never matches the
    // row. The caps of 2 leave room for the merged card's level.
    return R"({"tutorialComplete":true,"resourceCounter":40,"sourceFood":20,"sourceIndustry":5,"sourceHuman":1,)"
           R"("foodMaxCardLevel":2,"industryMaxCardLevel":2,"humanMaxCardLevel":2,"activeGridObjects":[)" +
           at(0, 0, kind) + "," + at(1, 0, kind) + "," + at(2, 1, kind) + "," + at(5, 7, kind == 1 ? 0 : 1) +
           "]}";
}

// The save written when focus is lost `framesAfter` frames after the drag; -1 for the uninterrupted
// game, which loses focus long after everything has come to rest.
std::string SaveAfterMerge(int kind, int framesAfter) {
    // A folder per call keeps the many runs from reading each other's saves.
    TempFolder folder;
    WriteText(folder.path() / "saveData.json", Position(kind));
    auto game = StartGame(folder.path());
    ReachIdleGameScene(*game);
    Play(*game, "drag 2 1 2 0");
    if (framesAfter < 0) {
        game->Wait(8.0);
    } else {
        game->Frames(framesAfter);
    }
    game->Quit();
    return ReadText(folder.path() / "saveData.json").value_or("");
}

TEST(SaveSettler, AFocusLossAtAnyFrameOfAMergeSavesWhatTheUninterruptedGameEndsWith) {
    struct Case {
        const char* name;
        int kind;
        const char* counter;
        int paid;  // the merge's value less the round's food
    };
    // Worked out from the starting counters: food 20 - 1 for the round + 3 for the merge = 22,
    // industry 5 + 3 = 8, human 1 + 3 = 4. A double payout or a lost one gives another number.
    const std::vector<Case> cases = {
        {"food", 0, "sourceFood", 20 - 1 + 3},
        {"industry", 1, "sourceIndustry", 5 + 3},
        {"human", 2, "sourceHuman", 1 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string uninterrupted = SaveAfterMerge(c.kind, -1);
        const auto record = json::Parse(uninterrupted);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->at(c.counter), c.paid) << "the merge paid once, the round cost once";
        bool merged = false;
        for (const auto& card : record->at("activeGridObjects")) {
            merged |= card.at("gridX") == 2 && card.at("gridY") == 0 && card.at("cardLevel") == 2;
            // Looks for cards of the merged kind in the top row outside column 2, where the two
            // absorbed cards stood.
            EXPECT_FALSE(card.at("gridY") == 0 && card.at("gridX") != 2 && card.at("cardType") == c.kind)
                << "an absorbed card came back: " << card.dump();
        }
        EXPECT_TRUE(merged);
        int differing = 0;
        // From the release to well past the merge's payout, the refill and the counting.
        for (int frames = 0; frames <= 130; ++frames) {
            const std::string interrupted = SaveAfterMerge(c.kind, frames);
            if (interrupted != uninterrupted) {
                ++differing;
                ADD_FAILURE() << "focus lost " << frames << " frames after the drag saved\n"
                              << interrupted << "\ninstead of\n"
                              << uninterrupted;
            }
        }
        EXPECT_EQ(differing, 0);
    }
}

TEST(SaveSettler, AReloadedSaveGoesOnAsTheGameItWasTakenFrom) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json", Position(0));
    {
        auto game = StartGame(folder.path());
        ReachIdleGameScene(*game);
        // Twenty frames after the drag the merge is still within the span tested above, so this
        // save is a settled one.
        Play(*game, "drag 2 1 2 0\nframes 20");
        game->Quit();
    }
    // Copied before the second game quits, since that writes the same file.
    const std::string saved = *ReadText(folder.path() / "saveData.json");
    auto again = StartGame(folder.path());
    ReachIdleGameScene(*again);
    // Time enough for a repeated payout to show in the counters.
    again->Wait(3.0);
    again->Quit();
    EXPECT_EQ(*ReadText(folder.path() / "saveData.json"), saved) << "nothing paid again, nothing lost";
}

TEST(SaveSettler, AtRestASaveStepsNothingAndAHeldKeyCannotKeepItGoing) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json", Position(0));
    auto game = StartGame(folder.path());
    ReachIdleGameScene(*game);
    const double before = game->world().time();
    game->Quit();
    // Exact equality is right here: if no frame is stepped, the clock value is untouched.
    EXPECT_EQ(game->world().time(), before) << "nothing under way, nothing to wait for";

    // The developer key that pumps human points, held while the app loses focus.
    game->world().input().PressKey("KP_PLUS");
    game->Frames(10);
    // Without something under way the settling below would prove nothing.
    ASSERT_GT(MoveUnderWay::Count(), 0);
    const double waited = SettleMovesUnderWay(game->world());
    EXPECT_LT(waited, 1.0);
    EXPECT_TRUE(MovesSettled());
    // The key has to be released, or it would keep starting new moves for the settler to wait on.
    EXPECT_FALSE(game->world().input().KeyHeld("KP_PLUS"));
}

}  // namespace
}  // namespace epochs::testing
