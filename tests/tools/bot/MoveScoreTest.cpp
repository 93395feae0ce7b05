// SPDX-License-Identifier: MIT
// The bot's search takes shortcuts: moves scored from the board's kept pairs instead of played out, and
// what one search worked out reused by the next. On seeded boards, each shortcut must give the very
// numbers and choices the plain search gives.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "support/BotCells.hpp"
#include "tools/bot/MoveScore.hpp"
#include "tools/bot/Policy.hpp"

namespace epochs::bot {
namespace {

using epochs::testing::BotCard;

// A crowded board of few kinds and levels, so that pairs, merges and chains are common, with beasts,
// war blocks, locks and empty cells, the caps, bonuses and counters drawn from the seed too.
BoardView SeededBoard(unsigned seed) {
    std::mt19937 random(seed);
    const auto draw = [&random](int low, int high) {
        return std::uniform_int_distribution(low, high)(random);
    };
    BoardView board;
    board.caps = {draw(2, 4), draw(2, 4), draw(2, 4)};
    board.extraFood = draw(0, 2);
    board.extraHuman = draw(0, 2);
    board.defaultMovement = draw(1, 2);
    board.food = draw(0, 60);
    board.foodCost = draw(1, 6);
    board.industry = draw(0, 40);
    board.human = draw(0, 50);
    board.humanToWin = draw(0, 400);
    board.humanPerRound = draw(1, 10);
    constexpr CardType kResources[] = {CardType::food, CardType::industry, CardType::human};
    for (BoardView::Cell& cell : board.cells) {
        const int roll = draw(0, 19);
        if (roll < 4) continue;
        if (roll == 4) {
            cell.blocked = true;
        } else if (roll == 5) {
            cell = BotCard(CardType::beast, 1, 0);
        } else if (roll == 6) {
            cell = BotCard(CardType::warBlock, 1, 0);
        } else {
            const CardType kind = kResources[draw(0, 2)];
            cell = BotCard(kind, draw(1, board.CapOf(kind)), roll == 7 ? 3 : board.defaultMovement);
        }
    }
    return board;
}

// Every drag of a card to any cell it could enter, whatever its range.
std::vector<Move> EveryDrag(const BoardView& board) {
    BoardView farther = board;
    for (BoardView::Cell& cell : farther.cells)
        cell.movement = cell.card ? BoardView::kColumns + BoardView::kRows : 0;
    return LegalMoves(farther);
}

TEST(MoveScoreTest, TheScorerGivesTheSimulationsScoreToTheLastBit) {
    int merging = 0;
    int plain = 0;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        const BoardView board = SeededBoard(seed);
        MoveScorer scorer;
        scorer.Reset(board);
        const Weights weights = WeightsOf(board);
        for (const Move& move : EveryDrag(board)) {
            const double expected = ScoreBySimulation(board, weights, move);
            // Asked twice: a move looked at must leave the scorer as it found it.
            EXPECT_EQ(scorer.Score(move), expected) << "seed " << seed << ", " << move.fromX << ","
                                                    << move.fromY << " to " << move.toX << "," << move.toY;
            EXPECT_EQ(scorer.Score(move), expected) << "seed " << seed;
            (Simulate(board, move).merges > 0 ? merging : plain) += 1;
        }
    }
    // The table reaches both of the scorer's ways.
    EXPECT_GT(merging, 500);
    EXPECT_GT(plain, 5000);
}

TEST(MoveScoreTest, AMovementSkillsFartherMovesScoreAsOnTheBoardWithTheRangeGiven) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        const BoardView board = SeededBoard(seed);
        MoveScorer scorer;
        scorer.Reset(board);
        for (int x = 0; x < BoardView::kColumns; ++x) {
            for (int y = 0; y < BoardView::kRows; ++y) {
                if (!board.at(x, y).card) continue;
                BoardView given = board;
                given.at(x, y).movement = 20;
                for (const Move& move : LegalMovesFrom(given, x, y))
                    EXPECT_EQ(scorer.Score(move), ScoreBySimulation(given, WeightsOf(given), move))
                        << "seed " << seed;
            }
        }
    }
}

// Every skill card in the hand, each at a price the board may or may not afford.
std::vector<HandCard> SeededHand(unsigned seed) {
    std::mt19937 random(seed);
    std::vector<HandCard> hand;
    for (int skill = 0; skill < kSkillNameCount; ++skill) {
        if (std::uniform_int_distribution(0, 2)(random) == 0)
            hand.push_back({static_cast<SkillName>(skill), std::uniform_int_distribution(0, 30)(random)});
    }
    return hand;
}

TEST(MoveScoreTest, ASearchThatReusesTheLastOnesWorkChoosesAsAFreshOne) {
    for (const PolicyKind kind : {PolicyKind::greedy, PolicyKind::lookahead}) {
        // One player keeps its search from board to board and looks at each board's cards before its
        // move, as the bot does; the other sees only the moves. Both draw the same jitter.
        Policy reused(kind, 7);
        Policy movesOnly(kind, 7);
        int skills = 0;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            const BoardView board = SeededBoard(seed);
            const std::vector<HandCard> hand = SeededHand(seed);
            const std::optional<SkillUse> use = reused.ChooseSkill(board, hand);
            const std::optional<SkillUse> fresh = Policy(kind, 7).ChooseSkill(board, hand);
            ASSERT_EQ(use.has_value(), fresh.has_value()) << "seed " << seed;
            if (use) {
                ++skills;
                EXPECT_EQ(use->skill, fresh->skill) << "seed " << seed;
                EXPECT_EQ(std::pair(use->x, use->y), std::pair(fresh->x, fresh->y)) << "seed " << seed;
            }
            const std::optional<Move> move = reused.ChooseMove(board);
            const std::optional<Move> plain = movesOnly.ChooseMove(board);
            ASSERT_EQ(move.has_value(), plain.has_value()) << "seed " << seed;
            if (!move) continue;
            EXPECT_EQ(std::tuple(move->fromX, move->fromY, move->toX, move->toY),
                      std::tuple(plain->fromX, plain->fromY, plain->toX, plain->toY))
                << "seed " << seed;
        }
        EXPECT_GT(skills, 10);
    }
}

}  // namespace
}  // namespace epochs::bot
