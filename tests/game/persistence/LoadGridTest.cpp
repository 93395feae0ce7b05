// SPDX-License-Identifier: MIT
#include "game/persistence/LoadGrid.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveFolder.hpp"

namespace epochs::testing {
namespace {

// Returns null both for an empty cell and for an object that is no card. The pointer is borrowed
// from the card, so it must not be kept once the card may be gone.
const GridObj* CardAt(int x, int y) {
    const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
    const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
    return card != nullptr ? card->gridObject.get() : nullptr;
}

int CardCount() {
    int count = 0;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) count += CardAt(x, y) != nullptr ? 1 : 0;
    }
    return count;
}

class LoadGridTest : public ::testing::Test {
  protected:
    // Each test calls this first, as game is null until then. The save has to be on disk before
    // the game starts, and reaching the idle scene gives the board time to be restored.
    void Start(const std::string& save) {
        WriteText(folder.path() / "saveData.json", save);
        game = StartGame(folder.path());
        ReachIdleGameScene(*game);
    }
    GameDatasScriptable& data() { return GameDatas::gameDataReso(); }

    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(LoadGridTest, TheSavedBoardComesBackAtItsStoredPositionsAndNothingElseIsPlaced) {
    // (1, 1) is saved a little off its centre; (4, 6) is a rocket two rounds from paying out.
    Start(
        R"({"tutorialComplete":true,"foodMaxCardLevel":3,"activeGridObjects":[)"
        R"({"gridX":1,"gridY":1,"gridPos":{"x":-1.025,"y":1.875,"z":0},"cardType":0,"cardLevel":3},)"
        R"({"gridX":4,"gridY":6,"gridPos":{"x":1.125,"y":-1.875,"z":0},"cardType":5,"cardLevel":0,"tempValue":2},)"
        R"({"gridX":5,"gridY":0,"gridPos":{"x":1.875,"y":2.625,"z":0},"cardType":3,"cardLevel":0}]})");

    // Exactly the three saved cards: neither an opening layout nor a refill has added to them.
    EXPECT_EQ(CardCount(), 3);
    const GridObj* food = CardAt(1, 1);
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->cardType, CardType::food);
    EXPECT_EQ(food->cardLevel, 3);
    // The cells lie 0.75 apart, which puts the centre of column 1 at x = -1.125. The stored -1.025
    // is 0.1 off, near enough to be kept as it is.
    EXPECT_EQ(food->obj->position(), (engine::Vec3{-1.025f, 1.875f, 0.0f})) << "not recomputed from the cell";
    ASSERT_NE(CardAt(4, 6), nullptr);
    EXPECT_EQ(CardAt(4, 6)->cardType, CardType::rocketCard);
    EXPECT_EQ(CardAt(4, 6)->tempValue, 2);
    EXPECT_EQ(CardAt(5, 0)->cardType, CardType::beast);
    EXPECT_EQ(ResourceSystem::Instance->beastRate, data().beastRate) << "a restored board forces no beast";
    EXPECT_EQ(LogLine(*game, "LoadGrid"), "");
}

TEST_F(LoadGridTest, LevelsOutsideTheAllowedOnesComeBackAtTheNearestAllowed) {
    Start(
        R"({"tutorialComplete":true,"foodMaxCardLevel":2,"minIndustryResoLvl":3,"industryMaxCardLevel":4,)"
        R"("activeGridObjects":[{"gridX":0,"gridY":0,"gridPos":{"x":-1.875,"y":2.625,"z":0},"cardType":0,"cardLevel":9},)"
        R"({"gridX":5,"gridY":7,"gridPos":{"x":1.875,"y":-2.625,"z":0},"cardType":1,"cardLevel":1}]})");
    // Food 9 comes down to its cap of 2, and industry 1 goes up to its minimum of 3.
    EXPECT_EQ(CardAt(0, 0)->cardLevel, 2);
    EXPECT_EQ(CardAt(5, 7)->cardLevel, 3);
    // The record's own list must be corrected along with the cards on the board, or the two would
    // disagree.
    ASSERT_EQ(data().activeGridObjects.size(), 2u);
    EXPECT_EQ(data().activeGridObjects[0].cardLevel, 2) << "the list holds the cards as placed";
    EXPECT_EQ(data().activeGridObjects[1].cardLevel, 3);
}

TEST_F(LoadGridTest, ACardSavedOffItsCellGoesToTheCellsCentre) {
    // A hand-written position-less record reads as (0, 0, 0), which is on no cell.
    Start(R"({"tutorialComplete":true,"activeGridObjects":[{"gridX":2,"gridY":3,"cardType":2,"cardLevel":1},)"
          R"({"gridX":4,"gridY":4,"gridPos":{"x":-40,"y":1e30,"z":0},"cardType":2,"cardLevel":1}]})");
    // The centre of (2, 3) is (-0.375, 0.375), so the default zero position is too far off to be
    // kept, unlike an offset of 0.1.
    EXPECT_EQ(CardAt(2, 3)->obj->position(), GridSystem::GridPosCalculator(2, 3));
    EXPECT_EQ(CardAt(4, 4)->obj->position(), GridSystem::GridPosCalculator(4, 4));
    // Both cards are reported in one line with their count. LogLine gives an empty string when
    // nothing matches.
    EXPECT_NE(LogLine(*game, "LoadGrid: 2 cards were saved at positions off their cells"), "");
}

}  // namespace
}  // namespace epochs::testing
