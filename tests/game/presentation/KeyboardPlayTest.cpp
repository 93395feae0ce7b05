// SPDX-License-Identifier: MIT
#include "game/presentation/KeyboardPlay.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "engine/Json.hpp"
#include "game/board/GridSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/tutorial/FirstTutorial.hpp"
#include "game/tutorial/FirstTutorialData.hpp"
#include "game/tutorial/SkillHintData.hpp"
#include "platform/headless/Script.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

// The game played by keys alone: every input below is a `key` line, as a keyboard gives it.
class KeyPlay : public ::testing::Test {
  protected:
    // With an empty text no file is written, and the game starts as a new one with its lesson.
    // Otherwise the save must be in place before the game starts. Returns once scene 1 is active,
    // but cards may still be moving, so tests call Settle next.
    void Start(const std::string& save = "") {
        if (!save.empty()) WriteText(folder.path() / "saveData.json", save);
        game = StartGame(folder.path(), 5);
        while (game->world().activeScene() != 1) game->Frames(1);
    }

    // Parses a fresh dump on each call. A value kept in a variable is therefore a snapshot, which
    // the tests use to compare before and after.
    engine::json::Value Dump() { return *engine::json::Parse(game->Dump()); }
    std::string Step() { return std::string(FirstTutorial::Lesson().step); }
    GameDatasScriptable& data() { return GameDatas::gameDataReso(); }

    // Asks before each frame, so a condition that already holds costs no time. After 3600 frames
    // it asks once more and returns the answer; it fails no test itself, so callers that depend on
    // it assert the result.
    bool WaitFor(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3600; ++frame) {
            if (done()) return true;
            game->Frames(1);
        }
        return done();
    }
    // The short wait gives a move time to start its match. Looking at MatchActive at once could
    // find it still false and return too early.
    void Settle() {
        game->Wait(0.6);
        WaitFor([] { return !GridSystem::MatchActive; });
        game->Frames(1);
    }

    // Each word a key pressed for one frame.
    void Keys(const std::string& words) {
        std::istringstream in(words);
        std::string lines;
        // "LEFT SPACE" becomes the two lines "key LEFT" and "key SPACE", run in that order.
        for (std::string key; in >> key;) lines += "key " + key + "\n";
        ASSERT_EQ(RunLines(*game, lines), "");
    }
    bool Holding() { return Dump().at("cursor").at("holding").get<bool>(); }
    // The dump has a null focus while the board has the keys; here that becomes an empty string,
    // which the tests compare with.
    std::string Focus() {
        const auto focus = Dump().at("focus");
        return focus.is_null() ? std::string() : focus.get<std::string>();
    }
    // Tab until the focus is on `name`; false when a whole round of Tab never reached it.
    bool TabTo(const std::string& name) {
        // Looks before it presses, so a control that already has the focus needs no Tab. The limit
        // of 40 ends the search when the name is not among the controls.
        for (int i = 0; i < 40; ++i) {
            if (Focus() == name) return true;
            Keys("TAB");
        }
        return false;
    }
    // An information panel closes on a press once it has been up a second: Space presses.
    void ClosePanel(const std::string& step) {
        ASSERT_TRUE(WaitFor([&] { return Step() == step && FirstTutorial::Lesson().panel.has_value(); }));
        // Kept to compare with after the press. The next panel may already have taken this one's
        // place, so the check is for a change and not for null.
        const auto panel = Dump().at("lesson").at("panel");
        // 0.2 s more than the second for which a panel ignores presses.
        game->Wait(1.2);
        Keys("SPACE");
        game->Frames(2);
        // The press went to the card under the cursor as well, as a finger's would: put it back.
        if (Holding()) Keys("ESCAPE");
        game->Frames(4);
        EXPECT_FALSE(Holding());
        EXPECT_NE(Dump().at("lesson").at("panel"), panel) << step << " closes on Space";
    }

    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(KeyPlay, TheWholeLessonAndItsTechnologyByKeysAlone) {
    Start();
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitFor([&] { return Step() == "foodMerge"; }));
    Settle();
    EXPECT_EQ(Dump().at("cursor"), *engine::json::Parse(R"({"x":2,"y":4,"holding":false})"));
    // From column 2, row 4 the cursor goes to column 1 and lifts the card there. DOWN then raises
    // the row to 5, where the second Space drops it.
    Keys("LEFT SPACE");
    EXPECT_TRUE(Holding()) << "Space lifts the card under the cursor";
    EXPECT_TRUE(Dump().at("overlay").at("shown").get<bool>())
        << "the cells it may reach are lit as for a drag";
    Keys("DOWN SPACE");
    Settle();
    ClosePanel("foodInfo");

    ASSERT_TRUE(WaitFor([&] { return Step() == "industryMerge"; }));
    Settle();
    // The cursor still stands at column 1, row 5, where the last card was dropped. This lifts the
    // card one row above it, drops it there and leaves the cursor where it began, so the later
    // steps can use the same four keys.
    Keys("UP SPACE DOWN SPACE");
    Settle();
    ClosePanel("industryInfo");

    ASSERT_TRUE(WaitFor([&] { return Step() == "seedSkill"; }));
    Settle();
    // The hand's card is dropped below without any arrow, which works only because the hint's
    // target is the cell where the cursor already stands. If the lesson's data moves the target,
    // the test stops here and not at some later step.
    ASSERT_EQ(lesson.seedSkillHint.to.x, 1);
    ASSERT_EQ(lesson.seedSkillHint.to.y, 5);
    Keys("1");
    EXPECT_TRUE(Holding()) << "a digit picks the hand's card";
    EXPECT_EQ(Focus(), "seed");
    Keys("SPACE");
    Settle();
    ClosePanel("humanInfo");

    ASSERT_TRUE(WaitFor([&] { return Step() == "humanMerge"; }));
    Settle();
    Keys("UP SPACE DOWN SPACE");
    // The merge opens the technology panel, and a filled offer is the sign of it.
    ASSERT_TRUE(WaitFor([&] { return !Dump().at("offer").empty(); }));
    game->Wait(0.5);
    const std::string offer = Dump().at("offer").at(0).get<std::string>();
    ASSERT_TRUE(TabTo(offer)) << "Tab reaches the panel's choices";
    Keys("RETURN");
    game->Wait(0.6);
    EXPECT_EQ(data().activeUpgradeLevel, 1) << "Return takes the focused technology";
    // A hint may or may not follow the purchase. When one is up, its close control has to be
    // waited for, or the lesson would not go on to the swap.
    if (!Dump().at("hint").is_null()) {
        std::vector<std::string> problems;
        game->Wait(LoadSkillHintData(problems).closeDelay);
        ASSERT_TRUE(TabTo("HintClose"));
        Keys("SPACE");
        game->Frames(2);
        EXPECT_TRUE(Dump().at("hint").is_null()) << "Space presses the hint's close control";
    }

    ASSERT_TRUE(WaitFor([&] { return Step() == "swap"; }));
    // The swap step can be announced while matches are still running, and a card is to be lifted
    // only after they end.
    ASSERT_TRUE(WaitFor([&] { return !GridSystem::MatchActive; }));
    Settle();
    Keys("UP SPACE DOWN SPACE");
    ASSERT_TRUE(WaitFor([&] { return data().tutorialComplete; }));
    EXPECT_EQ(Step(), "done");
}

// Human cards one merge short of the threshold: the merge by keys opens the panel, Tab and Return buy.
TEST_F(KeyPlay, ATechnologyBoughtByKeys) {
    // The cursor starts at column 2, row 4. UP lifts the level 3 card from row 3 and DOWN drops it
    // in row 4, beside the equal cards in columns 0 and 1, which completes the three.
    Start(R"({"tutorialComplete":true,"sourceFood":20,"sourceHuman":0,"activeGridObjects":[
        {"gridX":0,"gridY":4,"cardType":2,"cardLevel":3},{"gridX":1,"gridY":4,"cardType":2,"cardLevel":3},
        {"gridX":2,"gridY":3,"cardType":2,"cardLevel":3}]})");
    Settle();
    Keys("UP SPACE DOWN SPACE");
    ASSERT_TRUE(WaitFor([&] { return !Dump().at("offer").empty(); }));
    game->Wait(0.5);
    const auto offer = Dump().at("offer");
    // Taken before the purchase, because the level is expected to rise by exactly one from here.
    const int level = data().activeUpgradeLevel;
    Keys("TAB");
    EXPECT_EQ(Focus(), offer.at(0).get<std::string>()) << "the panel's choices come first when it is open";
    // Takes the last choice rather than the first, so that Tab has to pass through the whole
    // offer.
    ASSERT_TRUE(TabTo(offer.at(offer.size() - 1).get<std::string>()));
    Keys("SPACE");
    game->Wait(0.6);
    EXPECT_EQ(data().activeUpgradeLevel, level + 1);
    EXPECT_TRUE(Dump().at("offer").empty());
}

TEST_F(KeyPlay, EscapePutsTheCardBackAndCostsNoRound) {
    // One card lies under the cursor's starting cell, so Space lifts it without an arrow. The
    // other is far away and takes no part in a match.
    Start(R"({"tutorialComplete":true,"sourceFood":20,"activeGridObjects":[
        {"gridX":2,"gridY":4,"cardType":0,"cardLevel":1},{"gridX":4,"gridY":6,"cardType":1,"cardLevel":1}]})");
    Settle();
    const auto board = Dump().at("board");
    // Food that is unchanged at the end shows that no round was charged for the card put back.
    const int food = data().sourceFood;
    Keys("SPACE");
    game->Frames(1);
    ASSERT_TRUE(Holding());
    EXPECT_TRUE(Dump().at("overlay").at("shown").get<bool>())
        << "the cells it may reach are lit as for a drag";
    // The card is carried from column 2, row 4 to column 3, row 3 before Escape, so both the card
    // and the cursor have a way to go back.
    Keys("RIGHT UP ESCAPE");
    Settle();
    EXPECT_FALSE(Holding());
    EXPECT_EQ(Dump().at("board"), board);
    EXPECT_EQ(data().sourceFood, food);
    EXPECT_EQ(Dump().at("cursor").at("x").get<int>(), KeyboardPlay::kStartColumn)
        << "the cursor goes back too";
    EXPECT_EQ(Dump().at("cursor").at("y").get<int>(), KeyboardPlay::kStartRow);
    EXPECT_FALSE(Dump().at("overlay").at("shown").get<bool>()) << "the lit cells go out";
}

TEST_F(KeyPlay, TheCursorStaysOnTheBoardAndTabEndsBackOnIt) {
    Start(R"({"tutorialComplete":true})");
    Settle();
    // Two steps left and four up would reach the corner from column 2, row 4. The extra presses
    // push against the edges and must change nothing.
    Keys("LEFT LEFT LEFT LEFT UP UP UP UP UP UP");
    EXPECT_EQ(Dump().at("cursor"), *engine::json::Parse(R"({"x":0,"y":0,"holding":false})"));
    Keys("SPACE");
    game->Frames(2);
    EXPECT_FALSE(Holding()) << "a cloud's cell lifts nothing: the press was a tap";
    // Tab walks every shown control and then comes back to the board.
    Keys("TAB");
    const std::string first = Focus();
    EXPECT_FALSE(first.empty());
    bool back = false;
    // An empty focus means that the round is over and the board has the keys again. The Tab after
    // it must give the first control once more.
    for (int i = 0; i < 40 && !back; ++i) {
        Keys("TAB");
        back = Focus().empty();
    }
    EXPECT_TRUE(back);
    Keys("TAB");
    EXPECT_EQ(Focus(), first);
    Keys("DOWN");
    EXPECT_EQ(Focus(), "") << "an arrow takes the focus back to the board";
}

TEST_F(KeyPlay, ShiftTabWalksTheControlsBackwards) {
    Start(R"({"tutorialComplete":true})");
    Settle();
    std::vector<std::string> forwards;
    for (int i = 0; i < 40; ++i) {
        Keys("TAB");
        // The board ends the round and is not listed, so the list holds the controls alone.
        if (Focus().empty()) break;
        forwards.push_back(Focus());
    }
    // With a single control, forwards and backwards would look the same.
    ASSERT_GE(forwards.size(), 2u);
    ASSERT_TRUE(Focus().empty()) << "back on the board";
    std::vector<std::string> backwards;
    // One press more than there are controls: for three of them the walk gives the third, the
    // second, the first and then the board's empty name, which is checked and removed before the
    // lists are compared.
    for (std::size_t i = 0; i <= forwards.size(); ++i) {
        Keys("SHIFT+TAB");
        backwards.push_back(Focus());
    }
    EXPECT_EQ(backwards.back(), "") << "before the first control stands the board";
    backwards.pop_back();
    EXPECT_EQ(std::vector<std::string>(backwards.rbegin(), backwards.rend()), forwards);
    Keys("SHIFT+TAB");
    EXPECT_EQ(Focus(), forwards.back()) << "and before the board the last control, round again";
}

// On the fixed clock: a press moves one cell; held, the cursor waits kRepeatDelay (0.4 s), then moves
// a cell each kRepeatEvery (0.1 s) until the key goes up. A key held S seconds is down for the frames
// from its first to S less a frame later.
TEST_F(KeyPlay, AHeldArrowRepeatsAfterAPauseAndStopsWhenLetGo) {
    Start(R"({"tutorialComplete":true})");
    Settle();
    Keys("LEFT LEFT LEFT");
    ASSERT_EQ(Dump().at("cursor").at("x"), 0);
    struct Case {
        double held;
        int cells;
    };
    // The first press moves one cell, and repeats fall at 0.4, 0.5 and 0.6 s. A key held 0.4 s
    // goes up one frame before the first repeat and moves 1 cell; 0.55 s takes in two repeats and
    // makes 3; 0.7 s takes in three and makes 4.
    for (const Case& c : std::vector<Case>{{0.1, 1}, {0.4, 1}, {0.45, 2}, {0.55, 3}, {0.7, 4}}) {
        SCOPED_TRACE(::testing::Message() << "held " << c.held << " s");
        // Returns to column 0 before each case, so that the column reached equals the number of
        // cells moved.
        Keys("LEFT LEFT LEFT LEFT LEFT LEFT");
        // The 30 frames after the key goes up would show a cursor that keeps on moving.
        ASSERT_EQ(RunLines(*game, "hold RIGHT " + std::to_string(c.held) + "\nframes 30\n"), "");
        EXPECT_EQ(Dump().at("cursor").at("x"), c.cells);
    }
    ASSERT_EQ(RunLines(*game, "hold DOWN 3\n"), "");
    EXPECT_EQ(Dump().at("cursor").at("y"), GridSystem::kRows - 1) << "and stops at the board's edge";
}

TEST_F(KeyPlay, AMousePressTakesOverFromTheKeys) {
    Start(R"({"tutorialComplete":true})");
    Settle();
    Keys("SPACE");
    ASSERT_TRUE(KeyboardPlay::Instance->shown());
    ASSERT_TRUE(Holding());
    // A frame passes between the inputs, so that each is seen by itself and the press counts as a
    // new one.
    ASSERT_EQ(RunLines(*game, "release\nframes 1\npress 0 -4.5\nframes 1\nrelease\nframes 1\n"), "");
    EXPECT_FALSE(Holding());
    EXPECT_FALSE(KeyboardPlay::Instance->shown()) << "the cursor's frame hides until the keys are used again";

    // Left alone while the pointer has the board, the frame comes back with the first key, on its cell.
    game->Wait(2.0);
    const engine::GameObject& frame = *KeyboardPlay::Instance->cellCursor;
    EXPECT_FALSE(frame.activeSelf());
    Keys("DOWN");
    EXPECT_TRUE(frame.activeSelf());
    const KeyboardPlay& keys = *KeyboardPlay::Instance;
    // The first key both shows the frame and moves the cursor, so the frame must stand on the new
    // cell and not on the one where it was hidden.
    EXPECT_EQ(frame.position(), GridSystem::GridPosCalculator(keys.cursorX, keys.cursorY));
}

TEST_F(KeyPlay, PageDownAndPageUpStepThroughTheHand) {
    Start(R"({"tutorialComplete":true,"sourceIndustry":30,"activeSkills":["seed","spear","wheel"]})");
    game->Wait(2.0);
    Settle();
    std::vector<std::string> shown;
    const auto dump = Dump();
    for (const auto& skill : dump.at("skills")) {
        // Only the cards shown in the hand can be stepped to, so the others must not enter the
        // expected order.
        if (skill.at("shown").get<bool>()) shown.push_back(skill.at("name").get<std::string>());
    }
    ASSERT_GE(shown.size(), 2u);
    Keys("PAGEDOWN");
    EXPECT_EQ(Focus(), shown.front());
    Keys("PAGEDOWN");
    EXPECT_EQ(Focus(), shown.at(1));
    // The focus is on the second card: the first PAGEUP goes to the first card, and the next one
    // wraps round to the last.
    Keys("PAGEUP PAGEUP");
    EXPECT_EQ(Focus(), shown.back()) << "the steps wrap round";
    Keys("SPACE");
    game->Frames(2);
    EXPECT_TRUE(Holding()) << "Space picks up the focused hand card";
    Keys("ESCAPE");
    game->Wait(0.5);
    EXPECT_FALSE(Holding());
}

TEST(KeyScript, TheKeysOfPlayAreScriptKeys) {
    for (const char* key : {"UP", "DOWN", "LEFT", "RIGHT", "SPACE", "RETURN", "TAB", "ESCAPE", "PAGEUP",
                            "PAGEDOWN", "0", "9"}) {
        const auto script = headless::ParseScript(std::string("key ") + key);
        ASSERT_TRUE(script.ok()) << key << ": " << script.error;
        EXPECT_EQ(script.commands.at(0).text, key);
    }
    // Key names are exact: RETURN is not called ENTER, a digit key is a single digit, and lower
    // case is refused.
    for (const char* bad : {"key ENTER", "key 10", "key up"}) {
        EXPECT_FALSE(headless::ParseScript(bad).ok()) << bad;
    }
}

}  // namespace
}  // namespace epochs::testing
