// SPDX-License-Identifier: MIT
#include "game/board/BoardState.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

using BoardStateTest = BoardScenario;

TEST_F(BoardStateTest, ReadsTheCardsColumnByColumnAsTheirRecordsHoldThem) {
    data().industryMaxCardLevel = 2;
    // Placed out of order on purpose: the expected list runs by column, then by row, so (0, 2)
    // comes before (0, 5) and this card comes last.
    Place(3, 1, CardType::industry, 2);
    Place(0, 5, CardType::human);
    Place(0, 2, CardType::food);
    Settle();
    const BoardState board = ReadBoardState(world());
    // Stops the test on a wrong count, since the loop below uses the same index for the expected
    // array.
    ASSERT_EQ(board.cards.size(), 3u);
    const struct {
        int x, y;
        CardType kind;
        int level;
    } expected[] = {{0, 2, CardType::food, 1}, {0, 5, CardType::human, 1}, {3, 1, CardType::industry, 2}};
    for (std::size_t i = 0; i < board.cards.size(); ++i) {
        const BoardCard& card = board.cards[i];
        EXPECT_EQ(card.at.x, expected[i].x) << i;
        EXPECT_EQ(card.at.y, expected[i].y) << i;
        EXPECT_EQ(card.kind, expected[i].kind) << i;
        EXPECT_EQ(card.level, expected[i].level) << i;
        // Movement is compared with the live record and not with a number, so the test does not
        // depend on the default movement.
        EXPECT_EQ(card.movement, CardAt(card.at.x, card.at.y)->movement) << i;
    }
    EXPECT_FALSE(board.matchActive);
    EXPECT_FALSE(board.overlayShown);
    EXPECT_TRUE(board.lit.empty());
}

// The dump writes the view; what it says of the board is what a reader of the view sees.
TEST_F(BoardStateTest, TheDumpSaysWhatTheViewHolds) {
    Place(1, 1, CardType::food);
    Place(4, 6, CardType::industry);
    Settle();
    // There is no release, so the card is still held when the view is read. That keeps the overlay
    // up and its lit cells listed.
    Run("press-cell 1 1\nframes 1\nmove-cell 1 2\nframes 10");
    // The view and the dump are taken with no frame between them, so both describe the same
    // moment.
    const BoardState board = ReadBoardState(world());
    const engine::json::Value dump = Dump();
    ASSERT_EQ(dump["board"].size(), board.cards.size());
    for (std::size_t i = 0; i < board.cards.size(); ++i) {
        EXPECT_EQ(dump["board"][i]["x"], board.cards[i].at.x);
        EXPECT_EQ(dump["board"][i]["y"], board.cards[i].at.y);
        EXPECT_EQ(dump["board"][i]["kind"], std::string(ToString(board.cards[i].kind)));
        EXPECT_EQ(dump["board"][i]["level"], board.cards[i].level);
    }
    EXPECT_TRUE(board.overlayShown);
    // Without this check an empty list on both sides would let the comparison of lit cells pass
    // without comparing anything.
    EXPECT_FALSE(board.lit.empty());
    EXPECT_EQ(dump["overlay"]["shown"], board.overlayShown);
    ASSERT_EQ(dump["overlay"]["lit"].size(), board.lit.size());
    for (std::size_t i = 0; i < board.lit.size(); ++i) {
        // The dump writes a lit cell as a two-element array, x first.
        EXPECT_EQ(dump["overlay"]["lit"][i], engine::json::Value::array({board.lit[i].x, board.lit[i].y}));
    }
    EXPECT_EQ(dump["clouds"].size(), board.clouds.size());
}

}  // namespace
}  // namespace epochs::testing
