// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/rules/Jam.hpp"
#include "support/BotCells.hpp"
#include "tools/bot/CasualPlay.hpp"
#include "tools/bot/Policy.hpp"

namespace epochs::bot {
namespace {

using epochs::testing::BotCard;

// An open board: two food cards side by side at the bottom left with a third one step from completing
// them (at (2, 6), above the row's end), and a human pair at the top right with its third one step away
// too, further along the board's scan (column by column).
BoardView OpenBoard() {
    BoardView board;
    board.food = 30;
    board.industry = 10;
    board.caps = {9, 9, 9};
    board.at(0, 7) = BotCard(CardType::food);
    board.at(1, 7) = BotCard(CardType::food);
    board.at(2, 6) = BotCard(CardType::food);
    board.at(4, 0) = BotCard(CardType::human);
    board.at(5, 0) = BotCard(CardType::human);
    board.at(3, 1) = BotCard(CardType::human);
    return board;
}

TEST(LadderTest, EveryPolicyGoesByItsNameAndNoOtherNameIsOne) {
    for (const PolicyKind kind : kPolicies) EXPECT_EQ(PolicyNamed(PolicyName(kind)), kind);
    EXPECT_EQ(PolicyNamed("careful"), std::nullopt);
    EXPECT_EQ(PolicyNamed(""), std::nullopt);
}

TEST(LadderTest, TheCarelessPlayerMakesTheFirstLegalMove) {
    const BoardView board = OpenBoard();
    EXPECT_EQ(CarelessMove(board)->fromX, LegalMoves(board).front().fromX);
    EXPECT_EQ(CarelessMove(board)->toY, LegalMoves(board).front().toY);
    EXPECT_FALSE(CarelessMove(BoardView{})) << "no card, no move";
    EXPECT_EQ(Policy(PolicyKind::careless, 1).ChooseTechnology({"Farming", "Hunting"}), "Farming");
    EXPECT_FALSE(Policy(PolicyKind::careless, 1).ChooseSkill(board, {{SkillName::seed, 2}}));
}

TEST(LadderTest, TheCasualPlayerMakesTheFirstMergeItSees) {
    const BoardView board = OpenBoard();
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        std::mt19937_64 random(seed);
        const std::optional<Move> move = CasualMove(board, random);
        ASSERT_TRUE(move);
        EXPECT_EQ(Simulate(board, *move).merges, 1) << "seed " << seed;
        // The food three, at the left, comes before the human three in the board's scan.
        EXPECT_EQ(Simulate(board, *move).gains[0], 3) << "seed " << seed;
    }
    EXPECT_EQ(Policy(PolicyKind::casual, 1).ChooseTechnology({"Carts", "Farming"}), "Carts");
}

TEST(LadderTest, TheCasualPlayerPlantsSeedsWhereTheyMergeAndSpearsBeasts) {
    BoardView board;
    board.food = 30;
    board.industry = 10;
    board.caps = {9, 9, 9};
    board.at(0, 7) = BotCard(CardType::food);
    board.at(2, 7) = BotCard(CardType::food);
    const std::optional<SkillUse> seed = CasualSkill(board, {{SkillName::seed, 2}, {SkillName::wheel, 4}});
    ASSERT_TRUE(seed);
    EXPECT_EQ(seed->skill, SkillName::seed);
    EXPECT_EQ(std::pair(seed->x, seed->y), std::pair(1, 7)) << "between the two, as the lesson teaches";
    EXPECT_FALSE(CasualSkill(board, {{SkillName::wheel, 4}}))
        << "the cards the lesson never taught stay unused";
    board.industry = 1;
    EXPECT_FALSE(CasualSkill(board, {{SkillName::seed, 2}})) << "nothing it cannot pay for";

    board.industry = 10;
    board.at(4, 3) = BotCard(CardType::beast, 0, 0);
    const std::optional<SkillUse> spear = CasualSkill(board, {{SkillName::spear, 5}});
    ASSERT_TRUE(spear);
    EXPECT_EQ(std::pair(spear->x, spear->y), std::pair(4, 3));
    EXPECT_TRUE(Policy(PolicyKind::casual, 1).TakesFreeSpear(board));
    EXPECT_FALSE(Policy(PolicyKind::careless, 1).TakesFreeSpear(board));
}

TEST(LadderTest, AJamIsAFullBoardWhereNoSingleMoveMerges) {
    BoardView board;
    board.caps = {9, 60, 9};
    int level = 2;
    for (BoardView::Cell& cell : board.cells) cell = BotCard(CardType::industry, level++);
    EXPECT_TRUE(rules::Jammed(board));
    board.at(0, 0) = BotCard(CardType::food, 1);
    board.at(1, 0) = BotCard(CardType::food, 1);
    board.at(3, 1) = BotCard(CardType::food, 1);
    EXPECT_TRUE(rules::Jammed(board)) << "the third is two steps away: no single move merges";
    board.at(3, 1).movement = 2;
    EXPECT_FALSE(rules::Jammed(board)) << "with a reach of 2 it completes the row";
    board.at(3, 1) = {};
    EXPECT_FALSE(rules::Jammed(board)) << "a free cell takes the next card";
}

TEST(LadderTest, TheLookaheadPlayerFindsTheMoveThatSetsUpAMergeOnAnOpenBoardToo) {
    // The food third is two cells from its pair; every other card differs. No move merges now; moving the
    // third one step brings it where the next move merges.
    BoardView board;
    board.food = 30;
    board.caps = {9, 9, 9};
    board.at(0, 7) = BotCard(CardType::food);
    board.at(1, 7) = BotCard(CardType::food);
    board.at(4, 7) = BotCard(CardType::food);
    const std::optional<Move> move = Policy(PolicyKind::lookahead, 1).ChooseMove(board);
    ASSERT_TRUE(move);
    EXPECT_EQ(std::pair(move->fromX, move->fromY), std::pair(4, 7));
    EXPECT_EQ(std::pair(move->toX, move->toY), std::pair(3, 7));
}

}  // namespace
}  // namespace epochs::bot
