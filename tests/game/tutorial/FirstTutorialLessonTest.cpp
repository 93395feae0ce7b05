#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/tutorial/FirstTutorial.hpp"
#include "game/tutorial/FirstTutorialData.hpp"
#include "game/tutorial/SkillHintData.hpp"

namespace epochs::testing {
namespace {

using Placed = std::tuple<int, int, CardType>;

// A fresh player's game, played as a player plays it: drags on the board, taps on the panels, the
// seed card pulled out of the hand.
class Lesson : public ::testing::Test {
  protected:
    void Start(const std::string& save = "") {
        if (!save.empty()) WriteText(folder.path() / "saveData.json", save);
        game = StartGame(folder.path(), 5);
        while (game->world().activeScene() != 1) game->Frames(1);
    }

    engine::json::Value Dump() { return *engine::json::Parse(game->Dump()); }
    // Read straight from the lesson, since the waits below ask every frame; the dump says the same.
    std::string Step() { return std::string(FirstTutorial::Lesson().step); }
    bool PanelUp() { return FirstTutorial::Lesson().panel.has_value(); }
    GameDatasScriptable& data() { return GameDatas::gameDataReso(); }

    // Runs frames until `done` holds; false after a minute of game time without it.
    bool WaitFor(const std::function<bool()>& done) {
        for (int frame = 0; frame < 3600; ++frame) {
            if (done()) return true;
            game->Frames(1);
        }
        return done();
    }
    bool WaitForStep(const std::string& step) {
        return WaitFor([&] { return Step() == step; });
    }
    // Lets placed cards pop in and the board's busy pulses pass.
    void Settle() {
        game->Wait(0.6);
        WaitFor([] { return !GridSystem::MatchActive; });
        game->Frames(1);
    }

    void Run(const std::string& line) {
        const auto script = headless::ParseScript(line);
        ASSERT_TRUE(script.ok()) << script.error;
        std::ostringstream out;
        for (const auto& command : script.commands) ASSERT_EQ(game->Execute(command, out), "") << line;
    }

    std::vector<Placed> Board() {
        std::vector<Placed> cards;
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
                const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
                if (card != nullptr) cards.emplace_back(x, y, card->gridObject->cardType);
            }
        }
        return cards;
    }
    std::vector<Placed> Cards(const std::vector<FirstTutorialData::Card>& cards) {
        std::vector<Placed> placed;
        for (const auto& card : cards) placed.emplace_back(card.x, card.y, card.kind);
        std::sort(placed.begin(), placed.end());
        return placed;
    }

    // An information panel: a tap in its first second does nothing, the next one closes it.
    void ReadPanel(const std::string& step) {
        ASSERT_TRUE(WaitForStep(step));
        ASSERT_TRUE(PanelUp());
        const auto panel = Dump().at("lesson").at("panel");
        game->Wait(0.5);
        Run("tap 0 0");
        EXPECT_EQ(Dump().at("lesson").at("panel"), panel) << "a tap in the panel's first second is ignored";
        game->Wait(0.6);
        Run("tap 0 0");
        EXPECT_NE(Dump().at("lesson").at("panel"), panel) << "a later tap closes the panel";
    }

    // Presses the hand's seed card and drags it onto a cell, as a finger does.
    void DragSeedTo(int x, int y) {
        const engine::GameObject* seed = game->world().Find("seedCard");
        ASSERT_NE(seed, nullptr) << "the seed card is in the hand";
        const engine::Vec3 from = seed->position();
        const engine::Vec3 to = GridSystem::GridPosCalculator(x, y);
        game->world().input().PressPointer(from);
        game->Frames(1);
        for (int i = 1; i <= 12; ++i) {
            game->world().input().MovePointer(engine::Vec3::Lerp(from, to, static_cast<float>(i) / 12));
            game->Frames(1);
        }
        game->world().input().ReleasePointer();
        game->Frames(2);
    }

    // Plays the lesson from its first card up to the swap, the technology at `offer` in the panel bought.
    // Plays the lesson up to its human merge, the three human cards placed and movable.
    void PlayUpToTheHumanMerge() {
        const FirstTutorialData& lesson = LoadFirstTutorialData();
        ASSERT_TRUE(WaitForStep("foodMerge"));
        ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.foodMerge.size(); }));
        Settle();
        Run("drag 1 4 1 5");
        ReadPanel("foodInfo");

        ASSERT_TRUE(WaitForStep("industryMerge"));
        ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.industryMerge.size(); }));
        Settle();
        Run("drag 1 4 1 5");
        ReadPanel("industryInfo");

        ASSERT_TRUE(WaitForStep("seedSkill"));
        ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.seedSkill.size(); }));
        Settle();
        DragSeedTo(lesson.seedSkillHint.to.x, lesson.seedSkillHint.to.y);

        ReadPanel("humanInfo");
        ASSERT_TRUE(WaitForStep("humanMerge"));
        ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.humanMerge.size(); }));
        Settle();
        // The board plays as in a game now: every card takes its movement half a second after it came.
        for (const auto& card : lesson.humanMerge) {
            const engine::GameObject* entry = GridSystem::Instance->CellObject(card.x, card.y);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->GetComponent<Resource>()->gridObject->movement, data().defaultMovement);
        }
    }

    void PlayUpToTheSwap(int offer) {
        const FirstTutorialData& lesson = LoadFirstTutorialData();
        PlayUpToTheHumanMerge();
        if (HasFatalFailure()) return;
        Run("drag 1 4 1 5");

        // The human points open the technology panel with the lesson's word over it.
        ASSERT_TRUE(WaitForStep("technology"));
        ASSERT_TRUE(WaitFor([&] { return !Dump().at("offer").empty(); }));
        EXPECT_EQ(Dump().at("lesson").at("panel").get<std::string>(), lesson.technologyPanel.text);
        Run("click " + Dump().at("offer").at(static_cast<std::size_t>(offer)).get<std::string>());
        // A skill technology opens its hint half a second later; it is closed once its control shows.
        game->Wait(0.6);
        if (!Dump().at("hint").is_null()) {
            std::vector<std::string> problems;
            game->Wait(LoadSkillHintData(problems).closeDelay);
            Run("click HintClose");
        }
        ASSERT_TRUE(WaitForStep("swap"));
    }

    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(Lesson, AFreshRecordRunsTheLessonEvenOverASavedBoard) {
    Start(R"({"sourceFood":99,"activeGridObjects":[{"gridX":4,"gridY":1,"cardType":2,"cardLevel":1}]})");
    game->Frames(2);
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::Tutorial);
    EXPECT_EQ(data().sourceFood, data().startFood) << "the record starts afresh";
    EXPECT_TRUE(data().activeGridObjects.empty()) << "the saved board is gone";
    EXPECT_NE(game->world().Find("BlockTutorial"), nullptr);

    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    EXPECT_EQ(Board(), Cards(LoadFirstTutorialData().foodMerge));
    EXPECT_EQ(Dump().at("lesson").at("panel").get<std::string>(), LoadFirstTutorialData().foodMergeHint.text);
    EXPECT_TRUE(Dump().at("lesson").at("active").get<bool>());
}

TEST_F(Lesson, WhileItDrivesTheBoardOnlyTheShownCardMoves) {
    Start();
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    Settle();
    EXPECT_EQ(game->world().Find("UnlockSpear"), nullptr) << "the lesson hands out its own cards";
    const auto before = Board();
    Run("drag 1 6 0 6");
    Settle();
    EXPECT_EQ(Board(), before) << "the other cards stay put";
    // A move that does not merge leaves the lesson waiting, and the card can be moved on from there.
    Run("drag 1 4 0 4");
    Settle();
    EXPECT_EQ(Step(), "foodMerge");
    Run("drag 0 4 0 5");
    Settle();
    Run("drag 0 5 1 5");
    EXPECT_TRUE(WaitForStep("foodInfo"));
}

// Whichever technology the player takes first: one that gives a skill opens its hint over the swap.
class WholeLesson : public Lesson, public ::testing::WithParamInterface<int> {};

TEST_P(WholeLesson, APlayerWhoDoesWhatThePanelsSayReachesTheGame) {
    Start();
    PlayUpToTheSwap(GetParam());
    if (HasFatalFailure()) return;
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.swap.size(); }));
    Settle();
    Run("drag 1 4 1 5");
    ASSERT_TRUE(WaitFor([&] { return data().tutorialComplete; }));
    Settle();

    EXPECT_EQ(Board(), Cards(lesson.startingLayout));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    EXPECT_EQ(data().activeUpgradeLevel, 1);
    EXPECT_EQ(game->world().Find("BlockTutorial"), nullptr) << "the blocker frees its cells";
    game->Frames(1);
    const auto& held = data().activeSkills;
    const bool spearHeld = std::find(held.begin(), held.end(), "spear") != held.end();
    EXPECT_EQ(game->world().Find("UnlockSpear") != nullptr, !spearHeld)
        << "the free spear is offered from now on";
    const auto dump = Dump();
    EXPECT_FALSE(dump.at("lesson").at("active").get<bool>());
    EXPECT_EQ(dump.at("lesson").at("step").get<std::string>(), "done");
    EXPECT_TRUE(dump.at("hint").is_null());

    // The game goes on from the starting layout: a move is a round and brings a card.
    const int food = data().sourceFood;
    const int counter = data().resourceCounter;
    Run("drag 2 5 2 4");
    // The move's merges and its refill come one after another; a merge ends between them.
    game->Wait(3.0);
    EXPECT_GE(data().sourceFood, food - 1);
    EXPECT_GT(data().resourceCounter, counter) << "the move brought a card (which may have merged)";
}

INSTANTIATE_TEST_SUITE_P(FirstOffers, WholeLesson, ::testing::Values(0, 1, 2));

TEST_F(Lesson, AHalfDoneLessonLeftByTheAppStartsAgainFromItsFirstStep) {
    Start();
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    Settle();
    Run("drag 1 4 1 5");
    ReadPanel("foodInfo");
    ASSERT_TRUE(WaitForStep("industryMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    game->Wait(1.5);
    game->Quit();
    game.reset();

    Start();
    game->Frames(2);
    EXPECT_FALSE(data().tutorialComplete);
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::Tutorial);
    EXPECT_EQ(data().sourceFood, data().startFood);
    EXPECT_EQ(data().sourceIndustry, 0);
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    EXPECT_EQ(Board(), Cards(lesson.foodMerge)) << "nothing of the first run's board is left";
    Settle();
    Run("drag 1 4 1 5");
    EXPECT_TRUE(WaitForStep("foodInfo")) << "and the lesson can be played on";
}

TEST_F(Lesson, TheBlockerLeavesFreeEveryCellTheLessonPlacesACardOn) {
    Start();
    game->Frames(2);
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    for (const auto& cell : lesson.PlacedCells()) {
        const engine::GameObject* entry = GridSystem::Instance->CellObject(cell.x, cell.y);
        EXPECT_TRUE(entry == nullptr || entry->GetComponent<Resource>() != nullptr)
            << "cell " << cell.x << "," << cell.y << " is under the blocker";
    }
    EXPECT_FALSE(Dump().at("locks").empty()) << "the blocker holds the rest of the board";
}

TEST_F(Lesson, ClearingTheBoardStopsTheCardsWhereTheyAreAndLeavesTheLocks) {
    Start();
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    const std::size_t locks = Dump().at("locks").size();
    engine::GameObject* moving = GridSystem::Instance->CellObject(1, 6);
    bool completed = false;
    game->world().tweens().Move(*moving, {0.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&completed] {
        completed = true;
    });

    FirstTutorial::Instance->ClearAllGrid();
    game->Wait(1.0);
    EXPECT_TRUE(Board().empty());
    EXPECT_FALSE(completed) << "a stopped animation does not finish";
    EXPECT_EQ(Dump().at("locks").size(), locks);
    EXPECT_NE(game->world().Find("BlockTutorial"), nullptr);
}

TEST_F(Lesson, ARestartInTheMiddleOfTheLessonNeverShowsItAgain) {
    Start();
    PlayUpToTheHumanMerge();
    if (HasFatalFailure()) return;
    Run("click RestartMenu");
    Run("click Restart");
    game->Wait(1.0);
    Settle();
    EXPECT_TRUE(data().tutorialComplete);
    EXPECT_EQ(Board(), Cards(LoadFirstTutorialData().startingLayout));
    EXPECT_EQ(Step(), "done");
    game->Quit();
    game.reset();

    Start();
    game->Wait(0.2);
    Settle();
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    EXPECT_EQ(Board(), Cards(LoadFirstTutorialData().startingLayout))
        << "the next start has no lesson either";
}

TEST(LessonDone, TheTechnologyStepShowsNothingAfterTheLesson) {
    TempFolder folder;
    WriteText(
        folder.path() / "saveData.json",
        R"({"tutorialComplete":true,"activeGridObjects":[{"gridX":0,"gridY":4,"cardType":2,"cardLevel":1},)"
        R"({"gridX":1,"gridY":5,"cardType":2,"cardLevel":1},{"gridX":2,"gridY":4,"cardType":2,"cardLevel":1}]})");
    auto game = StartGame(folder.path());
    ReachIdleGameScene(*game);
    std::ostringstream out;
    const auto script = headless::ParseScript("drag 1 5 1 4\nwait 2");
    for (const auto& command : script.commands) ASSERT_EQ(game->Execute(command, out), "");
    const auto dump = engine::json::Parse(game->Dump());
    ASSERT_FALSE(dump->at("offer").empty()) << "the first technology panel is open";
    game->Wait(1.0);
    EXPECT_EQ(game->world().Find("TechUpTutoCanvas"), nullptr);
    EXPECT_TRUE(engine::json::Parse(game->Dump())->at("lesson").at("panel").is_null());
}

}  // namespace
}  // namespace epochs::testing
