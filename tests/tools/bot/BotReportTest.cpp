// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/Json.hpp"
#include "tools/bot/BotReport.hpp"

namespace epochs::bot {
namespace {

// Checks how finished bot games become era lengths, a summary over many games, and the JSON, text
// and SVG reports. Game builds a small record from a result, a round count and the rounds at which
// eras began, and the tests hand such records to the reporting functions. Expected numbers follow
// from the gaps between era starts, so changing a start list changes the medians further down. The
// report test fills in further fields by hand and looks for them in each output.
GameRecord Game(std::string result, int rounds, std::vector<int> eraStarts) {
    GameRecord game;
    game.result = std::move(result);
    game.rounds = rounds;
    game.eraStarts = std::move(eraStarts);
    // One sample per ten rounds, counted from round 0: 60 rounds give seven, their second value
    // falling from 20 to 14, while 8 rounds give just one.
    for (int round = 0; round <= rounds; round += 10)
        game.samples.push_back({round, 20 - round / 10, round, 3, 0});
    return game;
}

// An era lasts until the next one starts. The last has no successor, so only a win closes it, at
// the final round: 50 - 35 = 15. A game stopped in its first era yields no lengths.
TEST(BotReportTest, EraLengthsCountTheLastEraOnlyWhenWon) {
    EXPECT_EQ(EraLengths(Game("loss", 50, {0, 20, 35})), (std::vector<int>{20, 15}));
    EXPECT_EQ(EraLengths(Game("win", 50, {0, 20, 35})), (std::vector<int>{20, 15, 15}));
    EXPECT_EQ(EraLengths(Game("round cap", 9, {0})), (std::vector<int>{}));
}

TEST(BotReportTest, SummaryTakesTheWinRateAndTheMedianOfFinishedEras) {
    const std::vector<GameRecord> games = {Game("win", 60, {0, 10, 30, 40, 45, 50, 55}),
                                           Game("loss", 40, {0, 20, 30}), Game("loss", 8, {0}),
                                           Game("win", 70, {0, 30, 40, 50, 55, 60, 65})};
    const Summary summary = Summarize(games);
    EXPECT_EQ(summary.games, 4);
    EXPECT_EQ(summary.wins, 2);
    EXPECT_DOUBLE_EQ(summary.winRate, 0.5);
    // One slot per era, even though two of these games never got this far.
    ASSERT_EQ(summary.medianEraRounds.size(), 7u);
    EXPECT_DOUBLE_EQ(summary.medianEraRounds[0], 20.0) << "10, 20, 30";
    EXPECT_DOUBLE_EQ(summary.medianEraRounds[1], 10.0) << "20, 10, 10";
    EXPECT_DOUBLE_EQ(summary.medianEraRounds[2], 10.0) << "10, 10: the loss never finished it";
    // Only the two wins count here: 60 - 55 and 70 - 65.
    EXPECT_DOUBLE_EQ(summary.medianEraRounds[6], 5.0);
    // -1 marks an era without a single finished length, which keeps it apart from a real median.
    EXPECT_DOUBLE_EQ(Summarize({Game("loss", 8, {0})}).medianEraRounds[0], -1.0) << "no game finished it";
}

TEST(BotReportTest, TheReportsCarryEveryGame) {
    std::vector<GameRecord> games = {Game("win", 60, {0, 10, 30, 40, 45, 50, 55}), Game("loss", 40, {0, 20})};
    games[0].seed = 12;
    games[0].technologies = {"Farming", "Tools"};
    games[0].skillsUsed["seed"] = 4;
    games[1].seed = 13;
    games[1].lowestFood = -1;
    // The three lists are the technologies offered, taken and lost, in that order, one entry per
    // era.
    games[1].eras = {{{"Hunting", "Farming", "Tools"}, {"Farming", "Hunting"}, {"Tools"}},
                     {{"Pottery"}, {}, {}}};
    games[1].busyPresses = 3;
    const auto json = engine::json::Parse(ReportJson(games, "greedy"));
    ASSERT_TRUE(json);
    EXPECT_EQ(json->at("policy"), "greedy");
    EXPECT_EQ(json->at("wins"), 1);
    // The first era took 10 rounds in one game and 20 in the other; with an even count the median
    // is the mean of the middle two.
    EXPECT_EQ(json->at("medianRoundsPerEra").at("ancientEra"), 15.0);
    EXPECT_TRUE(json->at("medianRoundsPerEra").at("modernEra").is_number());
    ASSERT_EQ(json->at("perGame").size(), 2u);
    const auto& first = json->at("perGame")[0];
    // The seed is written as a string, not as a JSON number.
    EXPECT_EQ(first.at("seed"), "12");
    EXPECT_EQ(first.at("technologies").size(), 2u);
    EXPECT_EQ(first.at("skillsUsed").at("seed"), 4);
    EXPECT_EQ(first.at("eraStarts").at("classicEra"), 10);
    EXPECT_EQ(json->at("perGame")[1].at("lowestFood"), -1);
    // Summed over games and eras: only Tools, in the second game's first era.
    EXPECT_EQ(json->at("technologiesLost"), 1);
    EXPECT_EQ(json->at("busyPresses"), 3);
    const auto& ancient = json->at("perGame")[1].at("eras")[0];
    EXPECT_EQ(ancient.at("era"), "ancientEra");
    EXPECT_EQ(ancient.at("offered").size(), 3u);
    EXPECT_EQ(ancient.at("taken")[1], "Hunting");
    EXPECT_EQ(ancient.at("lost")[0], "Tools");

    const std::string text = ReportText(games, "greedy");
    EXPECT_NE(text.find("1 of 2 games won (50 %)"), std::string::npos) << text;
    EXPECT_NE(text.find("    13  loss"), std::string::npos) << text;
    EXPECT_NE(text.find("Technologies lost (unbought when their era ended): 1"), std::string::npos) << text;
    EXPECT_NE(text.find("    13  Ancient Era: Hunting, Farming, Tools / Farming, Hunting / Tools\n"),
              std::string::npos)
        << text;
    // An empty list prints as a dash, so the three columns keep their places.
    EXPECT_NE(text.find("    13  Classic Era: Pottery / - / -\n"), std::string::npos) << text;

    const std::string svg = ChartSvg(games[0]);
    // Searching backwards from position 0 can match only at the very start, so this means "begins
    // with".
    EXPECT_EQ(svg.rfind("<svg", 0), 0u);
    EXPECT_EQ(std::count(svg.begin(), svg.end(), '\n') > 10, true);
    EXPECT_EQ(svg.find("<polyline") != std::string::npos, true);
    EXPECT_NE(svg.find("Modern Era"), std::string::npos) << "every era the game reached is marked";
    EXPECT_NE(svg.find("Seed 12: win after 60 rounds"), std::string::npos);
}

}  // namespace
}  // namespace epochs::bot
