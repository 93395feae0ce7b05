// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "support/BotCells.hpp"
#include "tools/bot/BoardView.hpp"

namespace epochs::bot {
namespace {

using epochs::testing::BotCard;

// Checks the bot's model of the board on boards laid out by hand: which moves LegalMoves offers,
// and what Simulate says a move would bring. Has searches the offered moves for one exact start
// and target. Simulate leaves the board it is given unchanged and returns the merges, the gains
// and the board afterwards, so one layout can serve several trials.
bool Has(const std::vector<Move>& moves, int fx, int fy, int tx, int ty) {
    return std::any_of(moves.begin(), moves.end(), [&](const Move& m) {
        return m.fromX == fx && m.fromY == fy && m.toX == tx && m.toY == ty;
    });
}

TEST(BoardViewTest, MovesStayWithinReachAndOffObstacles) {
    BoardView board;
    board.at(2, 2) = BotCard(CardType::food);
    board.at(3, 2) = BotCard(CardType::beast, 0, 0);
    board.at(2, 3).blocked = true;
    // With movement 2 this corner card reaches (1, 1) in 1 + 1 steps, but (2, 1) would take 2 + 1
    // = 3.
    board.at(0, 0) = BotCard(CardType::human, 1, 2);
    const std::vector<Move> moves = LegalMoves(board);
    EXPECT_TRUE(Has(moves, 2, 2, 1, 2)) << "onto an empty cell";
    EXPECT_TRUE(Has(moves, 2, 2, 2, 1));
    EXPECT_FALSE(Has(moves, 2, 2, 3, 2)) << "a beast is no place to go";
    EXPECT_FALSE(Has(moves, 2, 2, 2, 3)) << "a cloud or a lock takes no card";
    EXPECT_FALSE(Has(moves, 2, 2, 3, 3)) << "one step, not a diagonal";
    EXPECT_FALSE(Has(moves, 3, 2, 4, 2)) << "a card that cannot move";
    EXPECT_TRUE(Has(moves, 0, 0, 1, 1)) << "two steps reach the diagonal";
    EXPECT_TRUE(Has(moves, 0, 0, 0, 2));
    EXPECT_FALSE(Has(moves, 0, 0, 2, 1));
}

TEST(BoardViewTest, SimulatedMergesChainAndPayWithTheirBonus) {
    BoardView board;
    board.caps = {3, 1, 1};
    board.extraFood = 1;
    // A level-1 pair at the left edge waits for its third; a level-2 pair waits below the merge cell.
    board.at(0, 0) = BotCard(CardType::food, 1);
    board.at(0, 1) = BotCard(CardType::food, 1);
    board.at(1, 2) = BotCard(CardType::food, 1);
    board.at(0, 3) = BotCard(CardType::food, 2);
    board.at(0, 4) = BotCard(CardType::food, 2);

    // At (2, 2) the card touches no other food, and the pairs left in column 0 are one short of
    // three.
    const MoveOutcome none = Simulate(board, {1, 2, 2, 2});
    EXPECT_EQ(none.merges, 0);
    EXPECT_EQ(none.gains, (std::array<int, 3>{0, 0, 0}));

    const MoveOutcome chained = Simulate(board, {1, 2, 0, 2});
    EXPECT_EQ(chained.merges, 2) << "the new level-2 card completes the level-2 pair";
    // The bonus is added once per merge, not per card: 3 * 1 + 1 = 4 for the level-1 three, then 3
    // * 2 + 1 = 7 for the level-2 three, 11 in all.
    EXPECT_EQ(chained.gains[0], (3 * 1 + 1) + (3 * 2 + 1));
    EXPECT_EQ(chained.after.at(0, 2).level, 3);
    EXPECT_FALSE(chained.after.at(0, 0).card);
    EXPECT_FALSE(chained.after.at(0, 4).card);
}

TEST(BoardViewTest, MergesStopAtTheCap) {
    BoardView board;
    board.caps = {1, 1, 1};
    board.at(0, 0) = BotCard(CardType::human, 1);
    board.at(0, 1) = BotCard(CardType::human, 1);
    board.at(1, 2) = BotCard(CardType::human, 1);
    const MoveOutcome outcome = Simulate(board, {1, 2, 0, 2});
    EXPECT_EQ(outcome.merges, 1);
    // At a cap of 1 the three cards still merge and pay 3 * 1 = 3, but the card that remains stays
    // at level 1.
    EXPECT_EQ(outcome.gains[2], 3);
    EXPECT_EQ(outcome.after.at(0, 2).level, 1);
}

}  // namespace
}  // namespace epochs::bot
