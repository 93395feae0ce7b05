// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/DailyGame.hpp"
#include "game/economy/GameScore.hpp"
#include "game/economy/PlayerRecords.hpp"

namespace epochs::testing {
namespace {

// Checks the rules that turn a finished game into points and records, calling them directly
// without a scene. It covers the score and its parts, the reading of the score rules from JSON,
// the dates and seeds of daily games, and the folding of a result into a player's records. Scoring
// and record keeping meet only through a number, since FinishGame takes the score as an argument.
// The records live in the GameDatasScriptable passed in, whereas the date set through
// DailyGame::SetToday is shared and has to be cleared after use.
TEST(GameScore, EachPartComesFromItsFigureAndOnlyAWinScoresItsRounds) {
    // In order: points per era, points per technology, par rounds, and points per round under the
    // par.
    const ScoreRules rules{150, 20, 900, 2};
    struct Case {
        const char* name;
        Eras era;
        int technologies;
        int rounds;
        bool won;
        ScoreParts parts;
    };
    // A loss in the third era with 12 technologies gives 2 * 150 = 300 and 12 * 20 = 240, with
    // nothing for rounds. A win in 400 rounds adds (900 - 400) * 2 = 1000. Negative counts are
    // taken as 0, so -40 rounds earn the full 900 * 2 = 1800, and the technology part stops at
    // 250,000,000.
    const std::vector<Case> cases{
        {"a first game starved at once", Eras::ancientEra, 0, 20, false, {0, 0, 0}},
        {"lost in the medieval era", Eras::medievalEra, 12, 215, false, {300, 240, 0}},
        {"won in 400 rounds", Eras::modernEra, 44, 400, true, {900, 880, 1000}},
        {"won in 300 rounds", Eras::modernEra, 44, 300, true, {900, 880, 1200}},
        {"won slower than the par", Eras::modernEra, 44, 2000, true, {900, 880, 0}},
        {"a damaged era reads as the last", static_cast<Eras>(99), 3, 10, false, {900, 60, 0}},
        {"damaged counts add nothing", Eras::classicEra, -5, -40, true, {150, 0, 1800}},
        {"an absurd count stays far inside int",
         Eras::modernEra,
         1'000'000'000,
         0,
         false,
         {900, 250'000'000, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScoreOf(rules, c.era, c.technologies, c.rounds, c.won), c.parts);
    }
    EXPECT_GT(ScoreOf(rules, Eras::modernEra, 44, 300, true).Total(),
              ScoreOf(rules, Eras::modernEra, 44, 400, true).Total())
        << "a faster win scores more";
    // The margin is one technology: 900 + 880 + 0 = 1780 against 900 + 860 = 1760.
    EXPECT_GT(ScoreOf(rules, Eras::modernEra, 44, 5000, true).Total(),
              ScoreOf(rules, Eras::modernEra, 43, 100, false).Total())
        << "the slowest win beats the furthest loss";
}

TEST(GameScore, RulesTheFileGetsWrongKeepTheirDefaults) {
    std::vector<std::string> problems;
    // A negative number and a string are each reported and replaced by the default, while the
    // valid values before and after them are still taken.
    const ScoreRules rules = ParseScoreRules(
        R"({"eraPoints":10,"technologyPoints":-3,"parRounds":"many","roundPoints":5})", problems);
    EXPECT_EQ(rules.eraPoints, 10);
    EXPECT_EQ(rules.technologyPoints, ScoreRules{}.technologyPoints);
    EXPECT_EQ(rules.parRounds, ScoreRules{}.parRounds);
    EXPECT_EQ(rules.roundPoints, 5);
    EXPECT_EQ(problems.size(), 2u);
    problems.clear();
    // A document that is not an object yields one problem, not one for each rule it lacks.
    ParseScoreRules("[1,2]", problems);
    EXPECT_EQ(problems.size(), 1u);
}

TEST(GameScore, TheShippedRulesAreTheFilesAndReadCleanly) {
    const ScoreRules& rules = LoadedScoreRules();
    // Only the sign is checked, so the shipped values can be tuned without touching this test.
    EXPECT_GT(rules.eraPoints, 0);
    EXPECT_GT(rules.technologyPoints, 0);
    EXPECT_GT(rules.parRounds, 0);
    EXPECT_GT(rules.roundPoints, 0);
}

TEST(DailyGameDate, OnlyRealDatesParse) {
    // A date is packed as year * 10000 + month * 100 + day, and 0 marks text that must be refused.
    // February 29 passes in 2028 but not in 2027, April has no 31st, and a real date in 1999 is
    // refused as well. The form is strict: missing zeros, a trailing character or a sign in place
    // of a digit all fail.
    const std::vector<std::pair<const char*, int>> cases{
        {"2027-01-04", 20270104}, {"2028-02-29", 20280229},
        {"2027-02-29", 0},        {"2027-13-01", 0},
        {"2027-00-10", 0},        {"1999-12-31", 0},
        {"2027-1-4", 0},          {"2027-01-04x", 0},
        {"20270104", 0},          {"", 0},
        {"+027-01-04", 0},        {"2027-04-31", 0},
    };
    for (const auto& [text, date] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = DailyGame::ParseDate(text);
        EXPECT_EQ(parsed.value_or(0), date);
        if (parsed) {
            EXPECT_EQ(DailyGame::DateText(*parsed), text);
        }
    }
}

TEST(DailyGameDate, EveryDateHasItsOwnSeedTheSameEverywhere) {
    EXPECT_EQ(DailyGame::Seed(20270104), DailyGame::Seed(20270104));
    EXPECT_NE(DailyGame::Seed(20270104), DailyGame::Seed(20270105));
    EXPECT_NE(DailyGame::Seed(20270104), DailyGame::Seed(20280104));
    // Written down once: a build that changed it would deal its players another game than the others'.
    EXPECT_EQ(DailyGame::Seed(20270104), 1348889646332320372ULL);
    DailyGame::SetToday(20270104);
    EXPECT_EQ(DailyGame::Today(), 20270104);
    // Clearing the fixed date brings back the device's own. Without this, later tests in the same
    // process would still see 20270104.
    DailyGame::SetToday(std::nullopt);
    EXPECT_TRUE(DailyGame::ParseDate(DailyGame::DateText(DailyGame::Today())).has_value())
        << "the device's own date is a real one";
}

TEST(PlayerRecordsFold, AFinishedGameCountsOnceAndKeepsTheBests) {
    GameDatasScriptable data;
    data.roundsPlayed = 400;
    // The levels are given as food, industry, human.
    EXPECT_TRUE(PlayerRecords::FinishGame(data, true, 2000, {5, 4, 6}));
    EXPECT_FALSE(PlayerRecords::FinishGame(data, true, 2000, {5, 4, 6})) << "reopened on its end panel";
    EXPECT_EQ(data.gamesPlayed, 1);
    EXPECT_EQ(data.gamesWon, 1);
    EXPECT_EQ(data.fastestWin, 400);
    EXPECT_EQ(data.bestScore, 2000);
    EXPECT_EQ(data.bestHumanLevel, 6);

    GameDatasScriptable next;
    PlayerRecords::Carry(data, next);
    next.roundsPlayed = 100;
    // The result is false although the game is counted just below, so it does not tell whether a
    // game was counted. A score of 300 does not beat the 2000 carried over.
    EXPECT_FALSE(PlayerRecords::FinishGame(next, false, 300, {2, 7, 1}));
    EXPECT_EQ(next.gamesPlayed, 2);
    EXPECT_EQ(next.gamesWon, 1);
    EXPECT_EQ(next.fastestWin, 400) << "a lost game is no win, however short";
    EXPECT_EQ(next.bestScore, 2000);
    // Each kind keeps its own maximum: food stays at 5 over 2, while industry rises from 4 to 7.
    EXPECT_EQ(next.bestFoodLevel, 5);
    EXPECT_EQ(next.bestIndustryLevel, 7);

    GameDatasScriptable givenUp;
    PlayerRecords::GiveUpGame(givenUp);
    EXPECT_EQ(givenUp.gamesPlayed, 0) << "a game given up before its first round was never played";
    givenUp.roundsPlayed = 3;
    // The second call must change nothing, because a game is counted only once.
    PlayerRecords::GiveUpGame(givenUp);
    PlayerRecords::GiveUpGame(givenUp);
    EXPECT_EQ(givenUp.gamesPlayed, 1);
    EXPECT_EQ(givenUp.bestScore, 0);
}

TEST(PlayerRecordsFold, ADailyGameKeepsItsDaysBest) {
    // The best date and score before the game, the date and score of the game just finished, and
    // the best expected afterwards.
    struct Case {
        int bestDate;
        int bestScore;
        int date;
        int score;
        int expectedDate;
        int expectedScore;
    };
    const std::vector<Case> cases{
        {0, 0, 20270104, 500, 20270104, 500},           // the first daily game
        {20270104, 500, 20270104, 300, 20270104, 500},  // a worse try on the same day
        {20270104, 500, 20270104, 800, 20270104, 800},  // a better one
        {20270104, 800, 20270105, 200, 20270105, 200},  // a new day starts afresh
        {20270105, 200, 20270104, 900, 20270105, 200},  // yesterday's game finished late
        {20270105, 200, 0, 5000, 20270105, 200},        // a game of its own leaves it
    };
    for (const Case& c : cases) {
        GameDatasScriptable data;
        data.dailyBestDate = c.bestDate;
        data.dailyBestScore = c.bestScore;
        data.dailyDate = c.date;
        // The game is passed as lost, which shows that a daily best does not need a win.
        PlayerRecords::FinishGame(data, false, c.score, {});
        EXPECT_EQ(data.dailyBestDate, c.expectedDate) << c.date << " " << c.score;
        EXPECT_EQ(data.dailyBestScore, c.expectedScore) << c.date << " " << c.score;
    }
}

}  // namespace
}  // namespace epochs::testing
