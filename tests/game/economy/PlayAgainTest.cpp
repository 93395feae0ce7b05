// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "game/economy/DailyGame.hpp"
#include "game/economy/EconomyScenario.hpp"
#include "game/economy/GameEndFigures.hpp"

namespace epochs::testing {
namespace {

// Covers what carries a player from one game to the next: the score, the records, the statistics
// screen and the daily game. The day is pinned to this constant, whose digits are year, month and
// day, so texts and deals do not depend on the real clock. Tests set progress in the data, end the
// game by starving, winning or restarting, and then read the dump, the saved file or a reopened
// game. A finished game is counted once, and records stay when the rest of the data starts anew.
constexpr int kToday = 20270104;

// The score of every finished game, the player's records across games and restarts, the statistics
// screen and the daily game, on the real scene.
class PlayAgain : public EconomyScenario {
  protected:
    // The day is fixed before the base class builds the scene, so the game never sees the real
    // date while it starts.
    void SetUp() override {
        DailyGame::SetToday(kToday);
        EconomyScenario::SetUp();
    }
    // The day is static state; without this the fixed one would leak into tests that run later in
    // the same process.
    void TearDown() override { DailyGame::SetToday(std::nullopt); }

    // Goes through the save file like a player who leaves and returns. The seed can differ from
    // the earlier run, which lets a test tell cards dealt from the run's seed apart from those
    // dealt for the day.
    void Reopen(std::uint64_t seed = 7) {
        Run("focus lost");
        game.reset();
        game = std::make_unique<headless::HeadlessGame>(
            headless::HeadlessGame::Options{seed, folder.path(), 60});
        game->Wait(2.1);
    }
    // Food 0 with a cost of 1: the next move starves the people.
    void StarveNextMove() {
        // Sets up the starving move and plays it too. Cells 0 0 and 1 0 must be free and the food
        // cost must be 1. A failed assertion in here returns only from this helper, and the
        // calling test runs on.
        SetCounters(0, 0, 0);
        Place(0, 0, CardType::industry, 1);
        Settle();
        Run("drag 0 0 1 0");
        game->Wait(1.5);
        ASSERT_TRUE(PanelShown("LosePanel"));
    }
    void Win() {
        // Showing the panel directly stands for a win without meeting its conditions. The frame
        // after it gives the panel time to appear in the dump.
        sources().gameWinPanel->SetActive(true);
        game->Frames(1);
        ASSERT_TRUE(PanelShown("WinPanel"));
    }
    engine::json::Value Score() { return Dump().at("score"); }
    engine::json::Value Statistics() { return Dump().at("statistics"); }
    void OpenStatistics() {
        Run("click Settings");
        game->Wait(0.5);
        Run("click StatisticsButton");
        game->Frames(1);
        ASSERT_TRUE(PanelShown("StatisticsPanel"));
    }
};

TEST_F(PlayAgain, ALostGameShowsItsScoreInPartsAndCountsOnceThoughReopened) {
    data().activeEra = Eras::medievalEra;
    data().activeUpgradeLevel = 12;
    data().roundsPlayed = 214;
    StarveNextMove();
    const auto score = Score();
    // The parts fit 150 for each era after the first and 20 for each technology: Medieval is two
    // eras on, so 300, and 12 technologies make 240. The 214 rounds add nothing, which leaves 540.
    EXPECT_EQ(score.at("era"), 300);
    EXPECT_EQ(score.at("technologies"), 240);
    EXPECT_EQ(score.at("rounds"), 0) << "only a win earns its speed";
    EXPECT_EQ(score.at("total"), 540);
    EXPECT_EQ(score.at("text"), "540");
    EXPECT_EQ(score.at("best"), "New best score: 540!");
    EXPECT_EQ(score.at("daily"), "");
    EXPECT_EQ(data().gamesPlayed, 1);
    EXPECT_EQ(data().bestScore, 540);
    Reopen();
    ASSERT_TRUE(PanelShown("LosePanel"));
    // Reopening shows the lose panel a second time. The saved game is already marked as counted,
    // so gamesPlayed must not rise to 2.
    EXPECT_EQ(data().gamesPlayed, 1) << "the same game, shown again";
    EXPECT_EQ(Score().at("best"), "New best score: 540!") << "it still holds the best";
}

TEST_F(PlayAgain, AWinScoresItsSpeedAndTheRecordsOutliveARestart) {
    data().activeEra = Eras::modernEra;
    data().activeUpgradeLevel = 44;
    data().roundsPlayed = 400;
    data().bestScore = 100;
    Place(2, 2, CardType::food, 1);
    Win();
    EXPECT_EQ(Score().at("rounds"), 1000);
    // Modern is six eras on, so 6 * 150 = 900, and 44 * 20 = 880. The win in 400 rounds adds 1000,
    // making 2780, which replaces the old best of 100.
    EXPECT_EQ(Score().at("total"), 900 + 880 + 1000);
    EXPECT_EQ(data().gamesWon, 1);
    EXPECT_EQ(data().fastestWin, 400);
    Run("click Restart");
    game->Wait(1.0);
    EXPECT_EQ(data().roundsPlayed, 0);
    EXPECT_EQ(data().gamesPlayed, 1);
    EXPECT_EQ(data().gamesWon, 1);
    EXPECT_EQ(data().bestScore, 2780);
    EXPECT_FALSE(data().gameCounted) << "the new game is still to be counted";
    // Nothing is played between the restart and this point, so the records read back can only have
    // come through the save.
    Reopen();
    EXPECT_EQ(data().bestScore, 2780) << "the restart wrote them into the new game's save";
    EXPECT_EQ(data().fastestWin, 400);
}

TEST_F(PlayAgain, AGameGivenUpCountsAsPlayedWithoutAScore) {
    data().roundsPlayed = 30;
    Run("click RestartMenu");
    Run("click Restart");
    game->Wait(1.0);
    // Giving up adds one to the games played and nothing else. A score of 0 in bestScore shows
    // that the unfinished game was not rated.
    EXPECT_EQ(data().gamesPlayed, 1);
    EXPECT_EQ(data().gamesWon, 0);
    EXPECT_EQ(data().bestScore, 0);
}

TEST_F(PlayAgain, AFileFromBeforeTheRecordsLoadsWithNoneAndTheGameWritesThemLast) {
    game.reset();
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // complete before the next line starts the game.
    std::ofstream(folder.path() / "saveData.json")
        << R"({"tutorialComplete":true,"resourceCounter":10,"sourceFood":12,"activeSkills":["seed"],"roundsPlayed":40,"bestEra":2,"bestTechnologies":9})";
    game = std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
    game->Wait(2.1);
    EXPECT_EQ(data().sourceFood, 12);
    EXPECT_EQ(data().bestScore, 0);
    EXPECT_EQ(data().gamesPlayed, 0);
    EXPECT_EQ(data().dailyDate, 0);
    Run("focus lost");
    std::ifstream file(folder.path() / "saveData.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_LT(text.find("\"openedClouds\""), text.find("\"bestScore\":0")) << text;
    // The closing brace in the searched text is what proves the position: nothing may follow
    // dailyBestScore in the object.
    EXPECT_NE(text.find("\"dailyBestScore\":0}"), std::string::npos) << "the last member";
    game.reset();
    // Now the game loads a file it wrote itself, with all the records in it, and must not log
    // anything about them.
    game = std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
    game->Wait(2.1);
    for (const auto& line : game->log.lines) EXPECT_EQ(line.find("bestScore"), std::string::npos) << line;
}

TEST_F(PlayAgain, TheStatisticsScreenShowsTheRecordsAndHoldsTheBoardWhileItShows) {
    data().gamesPlayed = 7;
    data().gamesWon = 2;
    data().bestScore = 2450;
    data().fastestWin = 388;
    data().bestFoodLevel = 6;
    data().bestHumanLevel = 5;
    // The stored best is shown only because its date equals the pinned day.
    data().dailyBestDate = kToday;
    data().dailyBestScore = 610;
    Place(0, 0, CardType::food, 1);
    Settle();
    OpenStatistics();
    const auto shown = Statistics();
    EXPECT_EQ(shown.at("played"), "7");
    EXPECT_EQ(shown.at("won"), "2");
    EXPECT_EQ(shown.at("bestScore"), "2450");
    EXPECT_EQ(shown.at("fastestWin"), "388 rounds");
    // No industry level was set, so the middle entry shows a dash instead of a number.
    EXPECT_EQ(shown.at("bestCards"), (engine::json::Value{"6", "-", "5"}));
    EXPECT_EQ(shown.at("daily"), "Today's game (2027-01-04): best 610");
    EXPECT_FALSE(Dump().at("settings").at("open")) << "the menu gives way to the screen";
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
    const int rounds = data().roundsPlayed;
    // The food card at 0 0 could move if the board were free, so an unchanged round count shows
    // that the screen holds it.
    Run("drag 0 0 1 0");
    game->Wait(0.5);
    EXPECT_EQ(data().roundsPlayed, rounds) << "the board waits behind the screen";
    Run("click CloseStatistics");
    game->Frames(1);
    EXPECT_FALSE(PanelShown("StatisticsPanel"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    EXPECT_TRUE(Dump().at("statistics").is_null());
}

TEST_F(PlayAgain, TheStatisticsScreenOverAnEndPanelLeavesTheBoardLocked) {
    StarveNextMove();
    OpenStatistics();
    EXPECT_EQ(Statistics().at("played"), "1");
    EXPECT_EQ(Statistics().at("fastestWin"), "–");
    EXPECT_EQ(Statistics().at("daily"), "Today's game (2027-01-04): not played yet");
    // Closing the screen must not simply set the state to game, because the lose panel beneath it
    // still holds the board.
    Run("click CloseStatistics");
    game->Frames(1);
    EXPECT_TRUE(PanelShown("LosePanel"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
}

TEST_F(PlayAgain, TheDailyGameFromTheEndPanelKeepsItsDaysBest) {
    StarveNextMove();
    // The game is already over, so the daily game starts at once with no question asked. It was
    // counted when it was lost, and leaving it keeps gamesPlayed at 1.
    Run("click DailyGame");
    game->Wait(1.0);
    EXPECT_EQ(data().dailyDate, kToday);
    EXPECT_EQ(data().gamesPlayed, 1);
    EXPECT_EQ(data().sourceFood, data().startFood);
    data().activeEra = Eras::classicEra;
    data().activeUpgradeLevel = 6;
    // The daily game has dealt its own cards, and the helper needs its cells free. One era on and
    // six technologies then score 150 + 120 = 270.
    ClearBoard();
    StarveNextMove();
    EXPECT_EQ(Score().at("daily"), "Daily game 2027-01-04: best 270");
    EXPECT_EQ(data().dailyBestDate, kToday);
    EXPECT_EQ(data().dailyBestScore, 270);
    Run("click Restart");
    game->Wait(1.0);
    // The date is cleared because the new game is not a daily one, while the day's best stays with
    // the records.
    EXPECT_EQ(data().dailyDate, 0) << "a new game of its own";
    EXPECT_EQ(data().dailyBestScore, 270);
}

TEST_F(PlayAgain, TheDailyGameFromTheMenuAsksBeforeAGameInPlayIsGivenUp) {
    data().roundsPlayed = 12;
    OpenStatistics();
    Run("click DailyGame");
    game->Frames(1);
    ASSERT_TRUE(PanelShown("DailyBar"));
    EXPECT_FALSE(PanelShown("StatisticsPanel"));
    Run("click ContinueEra");
    game->Frames(1);
    EXPECT_FALSE(PanelShown("DailyBar"));
    EXPECT_EQ(data().roundsPlayed, 12) << "played on";
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    OpenStatistics();
    Run("click DailyGame");
    game->Frames(1);
    // The first click on DailyGame only brought up the bar with the question; this second one, on
    // the bar, confirms it. Only now does the game in play count as given up.
    Run("click DailyGame");
    game->Wait(1.0);
    EXPECT_EQ(data().dailyDate, kToday);
    EXPECT_EQ(data().roundsPlayed, 0);
    EXPECT_EQ(data().gamesPlayed, 1) << "the game given up";
}

// The daily game deals the same cards to every player of the day, whatever the run's own seed, and
// again when it is left and continued.
TEST_F(PlayAgain, TheDailyGameDealsTheSameCardsWhateverTheRunsSeed) {
    const std::vector<std::string> moves{"drag 0 4 0 3", "drag 1 4 1 3", "drag 2 4 2 3", "drag 0 3 0 2"};
    // Plays the day's game from its deal through the four moves and returns the final board. Each
    // call reopens the game with the given seed, so the earlier call's daily game is still in play
    // when the next one begins. EXPECT is used because a fatal assertion cannot stand in a
    // function that returns a value.
    const auto play = [&](std::uint64_t seed, bool leaveHalfway) {
        Reopen(seed);
        OpenStatistics();
        Run("click DailyGame");
        game->Frames(1);
        // The day's game played before is in play: giving it up asks first.
        if (PanelShown("DailyBar")) Run("click DailyGame");
        game->Wait(1.5);
        EXPECT_EQ(data().roundsPlayed, 0);
        for (std::size_t i = 0; i < moves.size(); ++i) {
            // Leaves after two of the four moves and returns with another seed, 43 instead of 42.
            // The remaining cards must still come out the same, so the deal has to continue from
            // the day and the saved game.
            if (leaveHalfway && i == 2) {
                game->Wait(1.5);
                Reopen(seed + 1);
            }
            Run(moves[i]);
            Settle();
        }
        EXPECT_EQ(data().dailyDate, kToday);
        return Dump().at("board");
    };
    const auto first = play(7, false);
    EXPECT_EQ(play(123456789, false), first);
    EXPECT_EQ(play(42, true), first);
    // The counter-check: with the date cleared and the game restarted, the same four moves must
    // lead to another board. Without it, a deal that ignored every seed would pass as well.
    data().dailyDate = 0;
    Run("click RestartMenu");
    Run("click Restart");
    game->Wait(1.5);
    for (const auto& move : moves) {
        Run(move);
        Settle();
    }
    EXPECT_NE(Dump().at("board"), first) << "a game of its own deals from the run's seed";
}

}  // namespace
}  // namespace epochs::testing
