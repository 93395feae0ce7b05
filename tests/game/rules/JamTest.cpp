// SPDX-License-Identifier: MIT
#include "game/rules/Jam.hpp"

#include <gtest/gtest.h>

#include "game/board/GridSystem.hpp"

namespace epochs {
namespace {

using rules::Board;
using rules::Cell;

// A full board on which no swap of two neighbours makes three in a row: kinds and levels run along the
// diagonals, so equal cards touch only corner to corner.
Board DiagonalBoard() {
    Board board{};
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            Cell& cell = board.at(x, y);
            cell.card = true;
            cell.kind = static_cast<CardType>((x + y) % 3);
            // Side by side cells differ by one in x + y, so their kinds always differ. The level
            // changes on every second diagonal, which also tells apart some diagonals of one kind:
            // sums 0 and 3 are both kind 0, but at levels 1 and 2.
            cell.level = 1 + ((x + y) / 2) % 2;
            cell.movement = 1;
        }
    }
    return board;
}

TEST(Jam, AFullBoardWithNoMergingMoveIsJammedAndAnythingElseIsNot) {
    struct Case {
        const char* what;
        void (*change)(Board&);
        bool jammed;
    };
    const Case cases[] = {
        {"full, every swap leaves pairs at most", [](Board&) {}, true},
        {"one free cell takes a new card", [](Board& b) { b.at(3, 4) = {}; }, false},
        {"a cloud is no free cell",
         [](Board& b) {
             // The first two fields are card and blocked, so this cell has no card and yet cannot
             // take one. Compare the case before, where both are false and the board is not
             // jammed.
             b.at(3, 4) = {false, true};
         },
         true},
        {"a card with the reach to complete a group",
         [](Board& b) {
             // Two equal cards side by side, a third two cells away with a reach of 2.
             b.at(0, 0) = {true, false, CardType::human, 5, 1};
             b.at(1, 0) = {true, false, CardType::human, 5, 1};
             // Level 5 occurs nowhere on the diagonal board, so these three match only each other.
             // Moving this one to (2, 0) puts all three in a row.
             b.at(3, 0) = {true, false, CardType::human, 5, 2};
         },
         false},
        {"beasts neither move nor take a swap",
         [](Board& b) {
             // Three equal cards surround the beast at (1, 0). If it could be swapped with the
             // card at (1, 1), the row would be complete, so a jammed result shows that the swap
             // is ruled out.
             b.at(0, 0) = {true, false, CardType::human, 5, 1};
             b.at(1, 0) = {true, false, CardType::beast, 0, 0};
             b.at(2, 0) = {true, false, CardType::human, 5, 1};
             b.at(1, 1) = {true, false, CardType::human, 5, 1};
         },
         true},
    };
    for (const Case& c : cases) {
        Board board = DiagonalBoard();
        c.change(board);
        EXPECT_EQ(rules::Jammed(board), c.jammed) << c.what;
    }
}

TEST(Jam, TheWayOutClearsObstaclesFirstThenTheLowestCards) {
    Board board = DiagonalBoard();
    board.at(4, 6) = {true, false, CardType::beast, 0, 0};
    board.at(5, 7) = {true, false, CardType::wonders, 1, 1};
    board.at(0, 0).level = 2;  // the first level-1 card is now (0, 1)
    // The beast goes first although it stands near the end of the scan. Then come level-1 cards,
    // column by column: (0, 1) and (0, 4), since (0, 2) and (0, 3) are at level 2.
    const std::vector<std::pair<int, int>> cleared = rules::CellsToClear(board, 3);
    const std::vector<std::pair<int, int>> expected{{4, 6}, {0, 1}, {0, 4}};
    EXPECT_EQ(cleared, expected);
    EXPECT_TRUE(rules::CellsToClear(board, 0).empty());
}

TEST(Jam, ADealLeavesNoThreeStandingAndSomeMoveMerging) {
    Board board = DiagonalBoard();
    board.at(4, 6) = {true, false, CardType::beast, 0, 0};
    board.at(5, 7) = {true, false, CardType::wonders, 1, 1};
    board.at(0, 0) = {false, true};  // a cloud
    ASSERT_TRUE(rules::Jammed(board));
    // A fixed seed makes the deal the same on every run.
    std::uint32_t state = 7;
    const auto draw = [&state](int n) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after short periods, so they are shifted out
        // before the remainder brings the number into 0 to n - 1.
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    };
    const auto order = rules::ShuffledDeal(board, 200, draw);
    ASSERT_TRUE(order);
    // The order names, for each cell, the cell its content comes from. Reading from board while
    // writing to dealt keeps a source from being overwritten before it is used.
    Board dealt = board;
    for (std::size_t cell = 0; cell < order->size(); ++cell)
        dealt.cells[cell] = board.cells[static_cast<std::size_t>((*order)[cell])];
    EXPECT_FALSE(rules::AnyGroup(dealt));
    EXPECT_FALSE(rules::Jammed(dealt));
    // A cell's index is its column times the row count plus its row, so (4, 6) is 4 * 8 + 6 = 38.
    // An entry equal to its own index means the content stayed.
    for (const auto& [x, y] : {std::pair{4, 6}, std::pair{5, 7}, std::pair{0, 0}})
        EXPECT_EQ((*order)[static_cast<std::size_t>(x * GridSystem::kRows + y)], x * GridSystem::kRows + y)
            << "the beast, the wonder and the cloud keep their cells";

    Board allDifferent{};
    int level = 1;
    // The level rises with every cell, so no two cards are equal, let alone three.
    for (Cell& cell : allDifferent.cells) cell = {true, false, CardType::industry, level++, 1};
    EXPECT_FALSE(rules::ShuffledDeal(allDifferent, 50, draw)) << "no three equal cards: no order merges";
}

}  // namespace
}  // namespace epochs
