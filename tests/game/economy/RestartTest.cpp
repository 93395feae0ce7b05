// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Json.hpp"
#include "game/economy/EconomyScenario.hpp"
#include "game/persistence/SaveFolder.hpp"

namespace epochs::testing {
namespace {

// Exercises giving up a game in progress and starting another, both from the restart menu and from
// the lose panel. PlaySomeWay moves the running game away from its fresh state, a test then drives
// clicks and keys through Run, and ExpectANewGame compares the data, texts, board and hand with a
// new game. The tests that call ExpectANewGame wait a second after the Restart click first, while
// the checks on the save file read the disk straight after it.
class Restart : public EconomyScenario {
  protected:
    // A game some way in: an era, technologies, counters and a few cards.
    void PlaySomeWay() {
        // The values differ from those ExpectANewGame asks for, such as level 6 against 0 and four
        // skills against one, so a field that the restart forgets to reset shows up as a failure.
        data().activeUpgradeLevel = 6;
        data().activeEra = Eras::classicEra;
        data().activeSkills = {"seed", "Hunting", "spear", "Farming"};
        data().resourceCounter = 40;
        data().eraComplete = true;
        SetCounters(3, 50, 7);
        Place(0, 0, CardType::food, 1);
        Settle();
    }
    bool SaveOnDisk() { return std::filesystem::exists(folder.path() / "saveData.json"); }

    void ExpectANewGame() {
        EXPECT_EQ(data().activeUpgradeLevel, 0);
        EXPECT_EQ(data().activeEra, Eras::ancientEra);
        EXPECT_EQ(data().activeSkills, std::vector<std::string>{"seed"});
        EXPECT_FALSE(data().eraComplete);
        EXPECT_TRUE(data().tutorialComplete) << "a restarted game skips the lesson";
        EXPECT_EQ(data().sourceFood, data().startFood);
        EXPECT_EQ(data().sourceHuman, 0);
        EXPECT_EQ(CardCount(), 9) << "the starting layout";
        // The shown level is one above activeUpgradeLevel, so 0 reads as "1".
        EXPECT_EQ(Text("level"), "1");
        EXPECT_EQ(Text("era"), "Ancient Era");
        EXPECT_EQ(Text("food"), "15 <color=#FF0000>(-1)");
        EXPECT_EQ(Hand(), std::vector<std::string>{"seed"});
        EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    }
};

TEST_F(Restart, WithoutASaveFileStartsANewGameFromTheStartingLayout) {
    PlaySomeWay();
    // The remove call does not mind a missing file, so this holds whether or not a save has been
    // written by now.
    std::filesystem::remove(folder.path() / "saveData.json");
    Run("click RestartMenu");
    EXPECT_TRUE(PanelShown("RestartBar"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
    Run("click Restart");
    game->Wait(1.0);
    EXPECT_EQ(Dump().at("scene").get<std::string>(), "game");
    ExpectANewGame();
    EXPECT_TRUE(SaveOnDisk()) << "the new game is written at once";
    for (const auto& line : game->log.lines) EXPECT_EQ(line.find("Restart:"), std::string::npos) << line;
}

TEST_F(Restart, ReplacesTheSaveWithTheNewGameAtOnceAndKeepsTheOldOneAsThePrevious) {
    PlaySomeWay();
    // Losing focus makes the game write its save, which gives the restart an old file to set
    // aside.
    Run("focus lost");
    const auto old = ReadText(folder.path() / "saveData.json");
    ASSERT_TRUE(old);
    Run("click RestartMenu");
    Run("click Restart");
    // A crash now must find the new game on disk, not nothing (which would mean the lesson again).
    const auto written = engine::json::Parse(*ReadText(folder.path() / "saveData.json"));
    ASSERT_TRUE(written);
    EXPECT_EQ(written->at("tutorialComplete"), true);
    EXPECT_EQ(written->at("activeUpgradeLevel"), 0);
    // The new save lists no cards yet, although the board holds nine once the second below has
    // passed.
    EXPECT_EQ(written->at("activeGridObjects").size(), 0u);
    EXPECT_EQ(ReadText(folder.path() / "saveData.json.prev"), old);
    game->Wait(1.0);
    ExpectANewGame();
}

TEST_F(Restart, ContinueClosesTheBarAndGivesTheBoardBack) {
    Run("click RestartMenu");
    Run("click ContinueEra");
    EXPECT_FALSE(PanelShown("RestartBar"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
}

TEST_F(Restart, TheMenuDoesNotOpenOverAnotherPanel) {
    OpenPanel();
    Run("click RestartMenu");
    EXPECT_FALSE(PanelShown("RestartBar"));
}

TEST_F(Restart, EscapeOrTheBackKeyPlaysOn) {
    PlaySomeWay();
    const int level = data().activeUpgradeLevel;
    Run("click RestartMenu");
    ASSERT_TRUE(PanelShown("RestartBar"));
    Run("key ESCAPE");
    // One frame lets the game act on the key before the panel is checked.
    game->Frames(1);
    EXPECT_FALSE(PanelShown("RestartBar"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    EXPECT_EQ(data().activeUpgradeLevel, level) << "nothing was reset";
    Run("key ESCAPE");
    EXPECT_FALSE(PanelShown("RestartBar")) << "Escape opens nothing";
}

TEST_F(Restart, TheDestructiveChoiceLooksUnlikeTheSafeOne) {
    Run("click RestartMenu");
    const engine::GameObject* dialog = world().Find("RestartBar");
    ASSERT_NE(dialog, nullptr);
    const auto* restart = dialog->FindChild("Controls")->FindChild("Restart")->GetComponent<engine::Sprite>();
    const auto* keep =
        dialog->FindChild("Controls")->FindChild("ContinueEra")->GetComponent<engine::Sprite>();
    EXPECT_NE(restart->color, keep->color);
    // The margin keeps the button clearly red: with a green of 100, the red has to be above 180.
    EXPECT_GT(restart->color.r, restart->color.g + 80) << "giving up is red";
}

TEST_F(Restart, TheLosePanelOffersARestart) {
    // With no food, the cost of one round takes the counter to -1. The loss comes 0.6 s after the
    // count ends at 0.1 s, so the wait of 0.8 s covers it.
    SetCounters(0, 0, 0);
    SourceManager::NextRoundAction.Raise();
    game->Wait(0.8);
    ASSERT_TRUE(PanelShown("LosePanel"));
    Run("click Restart");
    game->Wait(1.0);
    ExpectANewGame();
    EXPECT_FALSE(PanelShown("LosePanel"));
}

}  // namespace
}  // namespace epochs::testing
