// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/BotCells.hpp"
#include "tools/bot/Policy.hpp"
#include "tools/bot/SkillSimulation.hpp"

namespace epochs::bot {
namespace {

using epochs::testing::BotCard;

// Two level-1 food cards side by side, a beast, a war block, a level-2 human card and a cloud.
BoardView Board() {
    BoardView board;
    // The first entry is the food cap: the fertilizer check below expects a food card held to
    // level 2 by it.
    board.caps = {2, 2, 3};
    // The pair fills (0, 0) and (1, 0), so a level-1 food card at (2, 0) makes three in a row,
    // while one at (3, 0) leaves a gap and completes nothing.
    board.at(0, 0) = BotCard(CardType::food);
    board.at(1, 0) = BotCard(CardType::food);
    // The beasts touch only at a corner, which tells a single-cell skill from an area one: a spear
    // at (4, 4) clears 1, gunpower at (5, 5) clears both and pays 2 food for each.
    board.at(4, 4) = BotCard(CardType::beast, 0, 0);
    board.at(5, 5) = BotCard(CardType::beast, 0, 0);
    board.at(3, 3) = BotCard(CardType::warBlock, 0, 0);
    board.at(2, 6) = BotCard(CardType::human, 2);
    board.at(5, 7).blocked = true;
    return board;
}

TEST(SkillSimulationTest, EachSkillActsOnlyWhereItsCardWouldAndPaysWhatItWould) {
    struct Case {
        SkillName skill;
        int x, y;
        bool valid;
        // Food comes first. An empty {} means three zeros, which is still compared when the row is
        // valid.
        std::array<int, 3> gains;
        int cleared;
    };
    const std::vector<Case> cases = {
        {SkillName::seed, 2, 0, true, {3, 0, 0}, 0},  // completes the food pair
        {SkillName::seed, 3, 0, true, {0, 0, 0}, 0},
        {SkillName::seed, 0, 0, false, {}, 0},              // a card is there
        {SkillName::seed, 5, 7, false, {}, 0},              // under a cloud
        {SkillName::fertilizer, 2, 0, true, {0, 0, 0}, 0},  // level 2 at most: no level-1 triple
        {SkillName::spear, 4, 4, true, {2, 0, 0}, 1},
        {SkillName::spear, 3, 3, false, {}, 0},  // a war block is no beast
        {SkillName::gunpower, 5, 5, true, {4, 0, 0}, 2},
        {SkillName::gunpower, 2, 2, false, {}, 0},
        {SkillName::radioresistance, 3, 3, true, {0, 0, 5}, 1},
        {SkillName::craft, 0, 0, true, {0, 0, 0}, 0},
        {SkillName::craft, 2, 6, false, {}, 0},  // already level 2
        {SkillName::currency, 2, 6, true, {0, 0, 0}, 0},
        {SkillName::wheel, 0, 0, true, {}, 0},
        {SkillName::wheel, 4, 4, false, {}, 0},  // a beast does not move
        {SkillName::religious, 3, 0, true, {}, 0},
    };
    for (const Case& c : cases) {
        // Each row gets a fresh board, so no skill sees what an earlier one changed and the rows
        // can stand in any order.
        const SkillOutcome outcome = SimulateSkill(Board(), c.skill, c.x, c.y);
        const std::string label =
            std::string(ToString(c.skill)) + " at " + std::to_string(c.x) + "," + std::to_string(c.y);
        EXPECT_EQ(outcome.valid, c.valid) << label;
        // A refused skill is checked for its refusal alone; the gains and cleared values in such
        // rows are only fillers.
        if (!c.valid) continue;
        EXPECT_EQ(outcome.gains, c.gains) << label;
        EXPECT_EQ(outcome.obstaclesCleared, c.cleared) << label;
    }
    // The table compares payouts and counts, so effects on the card itself are read here from the
    // board after the skill.
    const SkillOutcome fertilized = SimulateSkill(Board(), SkillName::fertilizer, 3, 0);
    EXPECT_EQ(fertilized.after.at(3, 0).level, 2) << "held to the food cap";
    EXPECT_EQ(SimulateSkill(Board(), SkillName::wheel, 0, 0).after.at(0, 0).movement, 2);
    // Currency lifts the same level-2 human card that craft refuses in the table.
    EXPECT_EQ(SimulateSkill(Board(), SkillName::currency, 2, 6).after.at(2, 6).level, 3);
}

TEST(SkillSimulationTest, GreedyUsesTheSkillThatPaysAndRandomNone) {
    BoardView board = Board();
    board.food = 4;  // hungry: food counts most
    // Enough for either card at costs 3 and 5, so the choice rests on worth: the seed can bring 3
    // food for 3, the spear 2 food for 5.
    board.industry = 10;
    const std::vector<HandCard> hand = {{SkillName::seed, 3}, {SkillName::spear, 5}};
    const auto use = Policy(PolicyKind::greedy, 1).ChooseSkill(board, hand);
    // Must stop the test when empty, since the lines below dereference the optional.
    ASSERT_TRUE(use);
    EXPECT_EQ(use->skill, SkillName::seed);
    // Replaying the choice checks the cell through its result, without fixing the coordinates the
    // policy must return.
    EXPECT_EQ(SimulateSkill(board, use->skill, use->x, use->y).merges, 1) << "a seed that completes the pair";
    EXPECT_FALSE(Policy(PolicyKind::random, 1).ChooseSkill(board, hand));

    // Below the cheapest cost in hand, 3, so the same board and cards now give no choice.
    board.industry = 2;
    EXPECT_FALSE(Policy(PolicyKind::greedy, 1).ChooseSkill(board, hand)) << "nothing it can pay for";
}

TEST(SkillSimulationTest, GreedyWeighsWondersAndRocketsByTheRoundsLeft) {
    struct Case {
        SkillName skill;
        int cost;
        // Divided by three this gives the rounds left: 300 is 100 rounds, 12 is 4 and 6 is 2.
        int humanToWin;  // at three human points a round
        bool used;
    };
    const std::vector<Case> cases = {
        {SkillName::religious, 30, 300, true},  // a hundred rounds of a point each
        {SkillName::religious, 30, 6, false},   // two rounds: not worth its price
        {SkillName::rocket, 25, 300, true},
        {SkillName::rocket, 25, 12, false},  // the win comes before the countdown ends
    };
    for (const Case& c : cases) {
        BoardView board = Board();
        board.food = 100;
        // Covers both prices, 30 and 25, so a refusal can't come from lack of industry and must
        // come from the rounds left.
        board.industry = 60;
        board.humanToWin = c.humanToWin;
        board.humanPerRound = 3.0;
        // With a single card in hand, the policy can only use it or hold it.
        const auto use = Policy(PolicyKind::greedy, 1).ChooseSkill(board, {{c.skill, c.cost}});
        EXPECT_EQ(use.has_value(), c.used)
            << ToString(c.skill) << " with " << c.humanToWin << " points to go";
    }
}

TEST(SkillSimulationTest, OnlyABeastMakesTheFreeSpearWorthATap) {
    const Policy greedy(PolicyKind::greedy, 1);
    EXPECT_TRUE(greedy.TakesFreeSpear(Board()));
    BoardView calm = Board();
    // Resetting both beast cells leaves the war block at (3, 3) as the only obstacle of the two
    // kinds.
    calm.at(4, 4) = {};
    calm.at(5, 5) = {};
    EXPECT_FALSE(greedy.TakesFreeSpear(calm)) << "a war block is no work for a spear";
    EXPECT_FALSE(Policy(PolicyKind::random, 1).TakesFreeSpear(Board()));
}

}  // namespace
}  // namespace epochs::bot
