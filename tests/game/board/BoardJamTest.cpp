// SPDX-License-Identifier: MIT
#include "game/board/BoardJam.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Drawing.hpp"
#include "game/economy/SourceManager.hpp"
#include "support/BoardCards.hpp"
#include "support/BoardScenario.hpp"

namespace epochs {
namespace {

// A full board on which no swap of two neighbours makes three in a row: kinds and levels run along the
// diagonals, so equal cards touch only corner to corner.
JamBoard DiagonalBoard() {
    JamBoard board{};
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            // JamAt hands back a reference into the board, so filling the cell here changes the
            // board itself.
            JamCell& cell = JamAt(board, x, y);
            cell.card = true;
            // Side-by-side cells differ by one in x + y, so their kinds differ too: (1, 1) has sum
            // 2 and kind 2, while its neighbours have sums 1 and 3 and kinds 1 and 0.
            cell.kind = static_cast<CardType>((x + y) % 3);
            // The level runs 1, 1, 2, 2 as the sum goes from 0 to 3, then repeats. Sums 0 and 3
            // share kind 0 but have levels 1 and 2.
            cell.level = 1 + ((x + y) / 2) % 2;
            // A reach of one cell limits the moves to swaps of direct neighbours, which is what
            // the pattern is built to withstand.
            cell.movement = 1;
        }
    }
    return board;
}

TEST(BoardJam, AFullBoardWithNoMergingMoveIsJammedAndAnythingElseIsNot) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything; what they
        // need comes in through the board.
        void (*change)(JamBoard&);
        bool jammed;
    };
    const Case cases[] = {
        {"full, every swap leaves pairs at most", [](JamBoard&) {}, true},
        {"one free cell takes a new card", [](JamBoard& b) { JamAt(b, 3, 4) = {}; }, false},
        {"a cloud is no free cell",
         [](JamBoard& b) {
             // No card, but the cloud flag set. The case before clears both, and that difference
             // alone turns a free cell into a blocked one.
             JamAt(b, 3, 4) = {false, true};
         },
         true},
        {"a card with the reach to complete a group",
         [](JamBoard& b) {
             // Two equal cards side by side, a third two cells away with a reach of 2.
             JamAt(b, 0, 0) = {true, false, CardType::human, 5, 1};
             JamAt(b, 1, 0) = {true, false, CardType::human, 5, 1};
             // The pattern has only levels 1 and 2, so these three level-5 cards match nothing
             // else. The last one moves from (3, 0) to (2, 0) and completes the row from (0, 0);
             // with a reach of 1 it would still get there, so the 2 is not what decides the case.
             JamAt(b, 3, 0) = {true, false, CardType::human, 5, 2};
         },
         false},
        {"beasts neither move nor take a swap",
         [](JamBoard& b) {
             JamAt(b, 0, 0) = {true, false, CardType::human, 5, 1};
             JamAt(b, 1, 0) = {true, false, CardType::beast, 0, 0};
             JamAt(b, 2, 0) = {true, false, CardType::human, 5, 1};
             // Moving this card up to (1, 0) would complete the row (0, 0) to (2, 0), but the
             // beast stands there and gives no swap.
             JamAt(b, 1, 1) = {true, false, CardType::human, 5, 1};
         },
         true},
    };
    for (const Case& c : cases) {
        // A fresh board for each case, so one change does not leak into the next.
        JamBoard board = DiagonalBoard();
        c.change(board);
        EXPECT_EQ(Jammed(board), c.jammed) << c.what;
    }
}

TEST(BoardJam, TheWayOutClearsObstaclesFirstThenTheLowestCards) {
    JamBoard board = DiagonalBoard();
    JamAt(board, 4, 6) = {true, false, CardType::beast, 0, 0};
    JamAt(board, 5, 7) = {true, false, CardType::wonders, 1, 1};
    // Column 0 now has levels 2, 1, 2, 2, 1 from the top of the count, which makes (0, 1) and (0,
    // 4) the first two level-1 cards.
    JamAt(board, 0, 0).level = 2;  // the first level-1 card is now (0, 1)
    const std::vector<std::pair<int, int>> cleared = CellsToClear(board, 3);
    // The beast comes first as an obstacle. The wonder is not treated as one, or it would take the
    // second place.
    const std::vector<std::pair<int, int>> expected{{4, 6}, {0, 1}, {0, 4}};
    EXPECT_EQ(cleared, expected);
    EXPECT_TRUE(CellsToClear(board, 0).empty());
}

class ReshuffleScene : public testing::BoardScenario {
  protected:
    void SetFood(int food) {
        // The amount is written into the game's data directly, so the SourceManager calls come
        // after it to work from the new value.
        data().sourceFood = food;
        SourceManager::Instance->DataUpdate();
        SourceManager::Instance->SetData();
    }

    // Every open cell holds a card of the diagonal pattern; the clouds keep their cells.
    void FillJammed() {
        // The caps stay above the pattern's levels 1 and 2.
        data().foodMaxCardLevel = data().industryMaxCardLevel = data().humanMaxCardLevel = 3;
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                // A cell with any object is skipped, not only a clouded one. A card placed
                // beforehand would stay and could break the pattern, so call this on a board
                // without cards.
                if (GridSystem::Instance->CellObject(x, y) != nullptr) continue;
                // The same formulas as in DiagonalBoard; the two have to change together.
                Place(x, y, static_cast<CardType>((x + y) % 3), 1 + ((x + y) / 2) % 2);
            }
        }
        Settle();
    }
};

TEST(BoardJam, AReshuffleLeavesNoThreeStandingAndSomeMoveMerging) {
    JamBoard board = DiagonalBoard();
    JamAt(board, 4, 6) = {true, false, CardType::beast, 0, 0};
    JamAt(board, 5, 7) = {true, false, CardType::wonders, 1, 1};
    JamAt(board, 0, 0) = {false, true};  // a cloud
    ASSERT_TRUE(Jammed(board));
    // A fixed seed makes the draws the same on each run. The lambda holds the state by reference,
    // so the second shuffle below goes on where the first one stopped.
    std::uint32_t state = 7;
    const auto draw = [&state](int n) {
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat after few steps, so the lowest eight are
        // dropped. From seed 7 the first state is 1025555898, which shifts to 4006077; with n = 10
        // the draw is 7. n must be above zero.
        return static_cast<int>((state >> 8) % static_cast<std::uint32_t>(n));
    };
    const auto order = ShuffledOrder(board, 200, draw);
    ASSERT_TRUE(order);
    JamBoard dealt = board;
    // The order names, for each cell, the cell its card comes from: a 12 at position 5 puts the
    // card of cell 12 into cell 5.
    for (std::size_t cell = 0; cell < order->size(); ++cell)
        dealt[cell] = board[static_cast<std::size_t>((*order)[cell])];
    EXPECT_FALSE(AnyGroup(dealt));
    EXPECT_FALSE(Jammed(dealt));
    // Cells are numbered column by column, x * kRows + y, and a cell that keeps its content names
    // itself.
    for (const auto& [x, y] : {std::pair{4, 6}, std::pair{5, 7}, std::pair{0, 0}})
        EXPECT_EQ((*order)[static_cast<std::size_t>(x * GridSystem::kRows + y)], x * GridSystem::kRows + y)
            << "the beast, the wonder and the cloud keep their cells";

    JamBoard allDifferent{};
    int level = 1;
    // One kind throughout, so the rising level is what makes each card unique.
    for (JamCell& cell : allDifferent) cell = {true, false, CardType::industry, level++, 1};
    EXPECT_FALSE(ShuffledOrder(allDifferent, 50, draw)) << "no three equal cards: no order merges";
}

TEST_F(ReshuffleScene, AJammedBoardShowsTheWayOutWhichDealsTheCardsAnewForItsFood) {
    SetFood(20);
    EXPECT_EQ(world().Find("Reshuffle"), nullptr) << "an open board needs no way out";
    FillJammed();
    ASSERT_TRUE(Jammed(ReadJamBoard()));
    const engine::GameObject* button = world().Find("Reshuffle");
    ASSERT_NE(button, nullptr) << "the jam shows its way out";
    EXPECT_EQ(button->GetComponent<engine::Sprite>()->text, "No merge left? Reshuffle the cards for 3 food");
    auto cards = testing::CardsOnBoard();
    Run("click Reshuffle");
    // The second click checks that a hasty double press is not charged twice.
    Run("click Reshuffle");
    game->Wait(2.0);
    EXPECT_EQ(data().sourceFood, 17) << "three rounds of the era's food cost, once";
    auto dealt = testing::CardsOnBoard();
    EXPECT_NE(dealt, cards) << "the cards stand elsewhere";
    // Drops the positions and sorts the rest, so two boards compare equal when they hold the same
    // cards in whatever places, duplicates counted.
    const auto content = [](std::vector<testing::PlacedCard> list) {
        std::vector<std::pair<CardType, int>> kinds;
        for (const auto& [x, y, kind, level] : list) kinds.emplace_back(kind, level);
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    };
    EXPECT_EQ(content(dealt), content(cards)) << "the same cards, none lost, none made";
    for (const auto& [x, y, kind, level] : dealt) {
        const GridObj* card = CardAt(x, y);
        ASSERT_NE(card, nullptr);
        // The cell's entry and the record's own coordinates are stored apart, and a deal has to
        // update both.
        EXPECT_EQ(std::pair(card->gridX, card->gridY), std::pair(x, y)) << "each record knows its new cell";
    }
    EXPECT_FALSE(Jammed(ReadJamBoard()));
    EXPECT_EQ(world().Find("Reshuffle"), nullptr) << "a move merges again";
}

TEST_F(ReshuffleScene, TheWayOutNeverTakesMoreFoodThanThereIs) {
    // One less than the full price of 3, so the offer has to shrink to 2 and the click leaves
    // exactly zero.
    SetFood(2);
    FillJammed();
    ASSERT_NE(world().Find("Reshuffle"), nullptr);
    EXPECT_EQ(world().Find("Reshuffle")->GetComponent<engine::Sprite>()->text,
              "No merge left? Reshuffle the cards for 2 food");
    Run("click Reshuffle");
    // The wait gives a lost game time to show its panel before the check below.
    game->Wait(2.0);
    EXPECT_EQ(data().sourceFood, 0) << "food never goes below zero through it, which would lose the game";
    EXPECT_EQ(world().Find("LosePanel"), nullptr);
}

}  // namespace
}  // namespace epochs
