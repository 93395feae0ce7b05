// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/BoardScenario.hpp"
#include "tools/bot/BotGame.hpp"
#include "tools/bot/BotReport.hpp"

namespace epochs::bot {
namespace {

// A few whole games on fixed seeds: a change to the designer data that makes the game unwinnable for
// a sensible player, or winnable by chance, shows here. The full measure is scripts/balance.sh.
std::vector<GameRecord> PlayAll(PolicyKind policy, std::initializer_list<std::uint64_t> seeds) {
    std::vector<GameRecord> games;
    for (const std::uint64_t seed : seeds) {
        epochs::testing::TempFolder folder;
        BotOptions options;
        options.policy = policy;
        options.maxRounds = 1500;
        games.push_back(PlayGame(seed, options, folder.path()));
    }
    return games;
}

TEST(BalanceTest, ASensiblePlayerWinsAndRandomOrCarelessPlayDoesNot) {
    const std::vector<GameRecord> greedy = PlayAll(PolicyKind::greedy, {1, 2, 3});
    const Summary summary = Summarize(greedy);
    EXPECT_GE(summary.wins, 2) << ReportText(greedy, "greedy");
    for (const GameRecord& game : greedy) {
        if (game.result != "win") continue;
        EXPECT_EQ(game.eraStarts.size(), 7u) << "a win passes through every era";
        ASSERT_FALSE(game.technologies.empty());
        EXPECT_EQ(game.technologies.back(), "SpaceAge") << "the game is won by its last technology";
    }
    const std::vector<GameRecord> random = PlayAll(PolicyKind::random, {1});
    EXPECT_EQ(Summarize(random).wins, 0) << ReportText(random, "random");
    const std::vector<GameRecord> careless = PlayAll(PolicyKind::careless, {1, 2});
    EXPECT_EQ(Summarize(careless).wins, 0) << ReportText(careless, "careless");
}

}  // namespace
}  // namespace epochs::bot
