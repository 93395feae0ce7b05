// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/economy/EconomyScenario.hpp"
#include "game/economy/GameEndFigures.hpp"
#include "game/model/GameDataJson.hpp"

namespace epochs::testing {
namespace {

// Checks how a game ends and what remains of it: the lose panel and its figures, the locked board
// behind it, and the best result kept across restarts and saves. Most tests put counters and cards
// in place, play one starving move and read the panel or the data. Reopen saves through a loss of
// focus and loads the same folder in a new game, so what survives it came from the file. The table
// test of KeepBest needs no scene and works on bare game data.
class GameEnd : public EconomyScenario {
  protected:
    // Losing focus makes the game write its save. The old game is reset before the new one is
    // built, because the assignment alone would construct the second while the first still lives,
    // and both would share the static instances and the save folder.
    void Reopen() {
        Run("focus lost");
        game.reset();
        game =
            std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
        game->Wait(2.1);
    }
    // The text a figure of the shown end panel reads.
    std::string Figure(const engine::Ref<engine::Sprite> GameEndFigures::*which) {
        const engine::GameObject* panel = world().Find("LosePanel");
        if (panel == nullptr) panel = world().Find("WinPanel");
        if (panel == nullptr) return "(no end panel)";
        const auto* figures = panel->GetComponent<GameEndFigures>();
        return figures != nullptr && (figures->*which) ? (figures->*which)->text : "(no figure)";
    }
    // Call this only while the lose panel is shown, as nothing here is checked for null. The kinds
    // run food 0, industry 1, human 2.
    std::string Level(std::size_t kind) {
        const auto* figures = world().Find("LosePanel")->GetComponent<GameEndFigures>();
        return figures->levelTexts[kind]->text;
    }
    // Food 0 with a cost of 1: the next move starves the people.
    void OneMoveFromStarving() {
        SetCounters(0, 0, 0);
        Place(0, 0, CardType::industry, 1);
        Settle();
    }
};

TEST_F(GameEnd, ALostGameReopensOnItsLosePanelWithTheBoardLocked) {
    OneMoveFromStarving();
    Run("drag 0 0 1 0");
    game->Wait(1.5);
    ASSERT_TRUE(PanelShown("LosePanel"));
    Reopen();
    EXPECT_TRUE(PanelShown("LosePanel")) << "at once, as a won game reopens on its win panel";
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
    // The starving move took food from 0 to -1, and the save keeps that negative value. It must
    // neither be charged again by the locked drag below nor carry over into the restarted game,
    // which begins with startFood.
    EXPECT_EQ(data().sourceFood, -1);
    const int rounds = data().roundsPlayed;
    // A press on the board lands on the panel's scrim: no card lifts, no round is played.
    Run("drag 1 0 2 0");
    game->Wait(1.0);
    EXPECT_EQ(data().roundsPlayed, rounds);
    EXPECT_EQ(data().sourceFood, -1);
    ASSERT_NE(CardAt(1, 0), nullptr);
    Run("click Restart");
    game->Wait(1.0);
    EXPECT_FALSE(PanelShown("LosePanel"));
    EXPECT_EQ(data().sourceFood, data().startFood);
}

TEST_F(GameEnd, AMergeStillPendingWhenTheGameIsLostIsNeverCredited) {
    SetCounters(-1, 0, 0);
    Place(0, 0, CardType::human, 1);
    Place(1, 0, CardType::human, 1);
    Settle();
    sources().GameLoseFunc();
    ASSERT_TRUE(PanelShown("LosePanel"));
    // A third card completes a group that now waits for the board to settle, behind the panel.
    GridSystem::MatchActive = true;
    Place(2, 0, CardType::human, 1);
    // While MatchActive is set the board counts as busy, so the group found by this scan has to
    // wait. Clearing the flag would normally let it merge; with the game lost all three cards must
    // still lie there two seconds later.
    GridSystem::Instance->ScanGrid(
        GridSystem::Instance->CellObject(2, 0)->GetComponent<Resource>()->gridObject);
    GridSystem::MatchActive = false;
    game->Wait(2.0);
    EXPECT_EQ(data().sourceHuman, 0) << "the human points stay where the lost game left them";
    EXPECT_EQ(CardCount(), 3);
}

TEST_F(GameEnd, TheLosePanelShowsWhatTheGameAchievedAndTheBestSoFar) {
    data().activeEra = Eras::medievalEra;
    data().activeUpgradeLevel = 13;
    data().roundsPlayed = 120;
    data().bestEra = Eras::discoverEra;
    data().bestTechnologies = 19;
    data().foodMaxCardLevel = 4;
    data().humanMaxCardLevel = 3;
    OneMoveFromStarving();
    // Together with the level 1 industry card from the helper these give the levels 4, 1 and 3:
    // each kind shows its highest card, so the human card of level 2 is passed over.
    Place(3, 3, CardType::food, 4);
    Place(4, 4, CardType::human, 2);
    Place(5, 5, CardType::human, 3);
    Settle();
    Run("drag 0 0 1 0");
    game->Wait(1.5);
    ASSERT_TRUE(PanelShown("LosePanel"));
    EXPECT_EQ(Figure(&GameEndFigures::eraText), "Medieval Era");
    EXPECT_EQ(Figure(&GameEndFigures::roundsText), "121") << "the move that starved them counts";
    EXPECT_EQ(Figure(&GameEndFigures::technologiesText), "13");
    EXPECT_EQ(Level(0), "4");
    EXPECT_EQ(Level(1), "1");
    EXPECT_EQ(Level(2), "3");
    // Medieval comes before Discover, so the stored best stands although this game is the latest
    // one.
    EXPECT_EQ(Figure(&GameEndFigures::bestText), "Best so far: Discover Era, 19 technologies")
        << "a shorter game leaves the best as it was";
}

TEST(GameEndBest, AGameThatWentFurtherBecomesTheBest) {
    struct Case {
        Eras era;
        int technologies;
        Eras bestEra;
        int bestTechnologies;
        bool further;
    };
    const std::vector<Case> cases{
        {Eras::classicEra, 6, Eras::ancientEra, 0, true},        // the first game of all
        {Eras::classicEra, 7, Eras::classicEra, 6, true},        // as far, with more technologies
        {Eras::classicEra, 6, Eras::classicEra, 6, false},       // a tie is no new best
        {Eras::medievalEra, 11, Eras::classicEra, 12, true},     // a later era beats more technologies
        {Eras::ancientEra, 4, Eras::modernEra, 40, false},       // a short game
        {Eras::classicEra, 8, static_cast<Eras>(99), 3, false},  // a damaged best reads as the last era
    };
    for (const Case& c : cases) {
        GameDatasScriptable data;
        data.activeEra = c.era;
        data.activeUpgradeLevel = c.technologies;
        data.bestEra = c.bestEra;
        data.bestTechnologies = c.bestTechnologies;
        // KeepBest both answers and writes. Era is compared first and technologies only break a
        // tie, so Medieval with 11 beats Classic with 12 and the stored count drops from 12 to 11.
        // When it answers false the stored count must be untouched.
        EXPECT_EQ(GameEndFigures::KeepBest(data), c.further) << ToString(c.era) << " " << c.technologies;
        EXPECT_EQ(data.bestTechnologies, c.further ? c.technologies : c.bestTechnologies);
    }
}

TEST_F(GameEnd, TheBestResultOutlivesARestartAndIsSavedAfterTheOtherMembers) {
    data().activeEra = Eras::classicEra;
    data().activeUpgradeLevel = 8;
    Run("click RestartMenu");
    Run("click Restart");
    game->Wait(1.0);
    EXPECT_EQ(data().activeUpgradeLevel, 0);
    EXPECT_EQ(data().bestEra, Eras::classicEra) << "a game given up still counts";
    EXPECT_EQ(data().bestTechnologies, 8);
    EXPECT_EQ(data().roundsPlayed, 0);
    Run("focus lost");
    std::ifstream file(folder.path() / "saveData.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto tutorial = text.find("\"tutorialComplete\"");
    const auto best = text.find("\"bestTechnologies\":8");
    // This must be checked before the comparisons: npos is the largest value of its type, so a
    // missing entry would let the last one pass.
    ASSERT_NE(best, std::string::npos) << text;
    EXPECT_LT(tutorial, text.find("\"roundsPlayed\"")) << "the new members come last";
    EXPECT_LT(text.find("\"bestEra\":1"), best);
}

TEST_F(GameEnd, AFileFromBeforeTheBestResultLoadsAsBefore) {
    game.reset();
    {
        // The inner block closes the stream, so the text is on disk before the new game loads it.
        // The old game is already gone and cannot write over it.
        std::ofstream file(folder.path() / "saveData.json");
        file
            << R"({"tutorialComplete":true,"resourceCounter":10,"sourceFood":12,"activeUpgradeLevel":2,"activeSkills":["seed"]})";
    }
    game = std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
    game->Wait(2.1);
    EXPECT_EQ(data().sourceFood, 12);
    EXPECT_EQ(data().activeUpgradeLevel, 2);
    EXPECT_EQ(data().roundsPlayed, 0);
    EXPECT_EQ(data().bestEra, Eras::ancientEra);
    EXPECT_EQ(data().bestTechnologies, 0);
    for (const auto& line : game->log.lines) EXPECT_EQ(line.find("best"), std::string::npos) << line;
}

}  // namespace
}  // namespace epochs::testing
