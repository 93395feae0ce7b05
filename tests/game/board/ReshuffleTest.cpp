// SPDX-License-Identifier: MIT
#include "game/board/Reshuffle.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Drawing.hpp"
#include "game/board/BoardReader.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/rules/Jam.hpp"
#include "support/BoardCards.hpp"
#include "support/BoardScenario.hpp"

namespace epochs {
namespace {

// Checks the way out of a board on which no move can lead to a merge: a button that deals the same
// cards into new cells for a price in food. The fixture sets the food and fills the open cells
// with a jammed pattern; the tests then read the button's label, click it and compare the board
// before and after. The food has to be set before the board jams, because the label quotes a price
// limited by it.
class ReshuffleScene : public testing::BoardScenario {
  protected:
    void SetFood(int food) {
        data().sourceFood = food;
        SourceManager::Instance->DataUpdate();
        SourceManager::Instance->SetData();
    }

    // Every open cell holds a card of the diagonal pattern; the clouds keep their cells.
    void FillJammed() {
        data().foodMaxCardLevel = data().industryMaxCardLevel = data().humanMaxCardLevel = 3;
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                if (GridSystem::Instance->CellObject(x, y) != nullptr) continue;
                // Cells that share an edge differ by one in x + y, so their kinds always differ.
                // The level changes every two diagonals, which separates cards of equal kind
                // further: a sum of 0 gives kind 0 at level 1, a sum of 3 gives kind 0 at level 2.
                Place(x, y, static_cast<CardType>((x + y) % 3), 1 + ((x + y) / 2) % 2);
            }
        }
        Settle();
    }
};

TEST_F(ReshuffleScene, AJammedBoardShowsTheWayOutWhichDealsTheCardsAnewForItsFood) {
    SetFood(20);
    EXPECT_EQ(world().Find("Reshuffle"), nullptr) << "an open board needs no way out";
    FillJammed();
    ASSERT_TRUE(rules::Jammed(ReadBoard()));
    const engine::GameObject* button = world().Find("Reshuffle");
    ASSERT_NE(button, nullptr) << "the jam shows its way out";
    EXPECT_EQ(button->GetComponent<engine::Sprite>()->text, "No merge left? Reshuffle for 3 food");
    auto cards = testing::CardsOnBoard();
    Run("click Reshuffle");
    // The second click follows with no wait between, to show that one reshuffle cannot be paid for
    // twice: 20 - 3 = 17, not 14.
    Run("click Reshuffle");
    game->Wait(2.0);
    EXPECT_EQ(data().sourceFood, 17) << "three rounds of the era's food cost, once";
    auto dealt = testing::CardsOnBoard();
    EXPECT_NE(dealt, cards) << "the cards stand elsewhere";
    // Drops the positions and sorts what is left, so two boards compare equal when they hold the
    // same cards in whatever cells.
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
        EXPECT_EQ(std::pair(card->gridX, card->gridY), std::pair(x, y)) << "each record knows its new cell";
    }
    EXPECT_FALSE(rules::Jammed(ReadBoard()));
    EXPECT_EQ(world().Find("Reshuffle"), nullptr) << "a move merges again";
}

TEST_F(ReshuffleScene, TheWayOutNeverTakesMoreFoodThanThereIs) {
    // One less than the usual price of 3, so the price falls to the 2 that are left and the food
    // ends at exactly zero.
    SetFood(2);
    FillJammed();
    ASSERT_NE(world().Find("Reshuffle"), nullptr);
    EXPECT_EQ(world().Find("Reshuffle")->GetComponent<engine::Sprite>()->text,
              "No merge left? Reshuffle for 2 food");
    Run("click Reshuffle");
    game->Wait(2.0);
    EXPECT_EQ(data().sourceFood, 0) << "food never goes below zero through it, which would lose the game";
    EXPECT_EQ(world().Find("LosePanel"), nullptr);
}

}  // namespace
}  // namespace epochs
