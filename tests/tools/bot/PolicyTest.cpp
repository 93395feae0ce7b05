// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>

#include "support/BotCells.hpp"
#include "tools/bot/Policy.hpp"

namespace epochs::bot {
namespace {

using epochs::testing::BotCard;

// A full board of cards that all differ, but for a pair of food cards in the top row and a third two
// cells along it: no move merges now, and only one move brings the third where the next move merges.
BoardView JammedBoard() {
    BoardView board;
    board.food = 30;
    board.caps = {9, 60, 9};
    int level = 2;
    for (BoardView::Cell& cell : board.cells) cell = BotCard(CardType::industry, level++);
    for (const int x : {0, 1, 4}) board.at(x, 0) = BotCard(CardType::food, 1);
    return board;
}

bool AnyMoveMerges(const BoardView& board) {
    const std::vector<Move> moves = LegalMoves(board);
    return std::any_of(moves.begin(), moves.end(),
                       [&](const Move& move) { return Simulate(board, move).merges > 0; });
}

TEST(PolicyTest, OnAJammedBoardGreedyMakesTheMoveThatSetsUpAMerge) {
    const BoardView board = JammedBoard();
    ASSERT_FALSE(AnyMoveMerges(board));
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const std::optional<Move> move = Policy(PolicyKind::greedy, seed).ChooseMove(board);
        ASSERT_TRUE(move);
        EXPECT_EQ(std::minmax(move->fromX, move->toX), std::minmax(3, 4)) << "seed " << seed;
        EXPECT_EQ(move->fromY + move->toY, 0) << "seed " << seed;
        EXPECT_TRUE(AnyMoveMerges(Simulate(board, *move).after)) << "seed " << seed;
    }
}

}  // namespace
}  // namespace epochs::bot
