// SPDX-License-Identifier: MIT
#include "game/tutorial/FirstTutorial.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/tutorial/FirstTutorialData.hpp"
#include "support/BoardCards.hpp"

namespace epochs::testing {
namespace {

using Placed = PlacedCard;

// Runs whole games from a save file written into a temporary folder and checks the board they open
// with, which of its cards may move, and that the lesson leaves nothing on the cells.
// StartingLayout is the nine-card board expected when the save holds none; its food level is the
// one part that varies. Each test writes the save before StartGame, lets the game run, then reads
// the board through CardsOnBoard or GridSystem. GridSystem, ResourceSystem and GameStates are
// reached through statics, so the checks need the game still alive.
std::vector<Placed> StartingLayout(int foodLevel) {
    return {{0, 4, CardType::food, foodLevel}, {0, 5, CardType::human, 1},    {0, 7, CardType::human, 1},
            {1, 4, CardType::food, foodLevel}, {1, 5, CardType::industry, 1}, {1, 7, CardType::human, 1},
            {2, 5, CardType::food, foodLevel}, {3, 5, CardType::industry, 1}, {3, 6, CardType::industry, 1}};
}

// One entry of the save's activeGridObjects list. It comes back as the card {4, 1, human, 1}:
// gridX and gridY give the cell, and cardType 2 is read as CardType::human.
constexpr const char* kSavedCard =
    R"({"gridX":4,"gridY":1,"gridPos":{"x":1.125,"y":1.875,"z":0},"cardType":2,"cardLevel":1})";

TEST(FirstTutorialStart, TheBoardTheGameOpensWith) {
    struct Case {
        const char* name;
        std::string save;
        std::vector<Placed> board;
        bool beastForced;
    };
    // The first save sets both food levels to 2 and expects the layout with food at level 2. The
    // second brings a card of its own, so no layout may be added to it and the beast rate stays
    // the one in the game data.
    const std::vector<Case> cases = {
        {"lesson done, no saved board",
         R"({"tutorialComplete":true,"minFoodResoLvl":2,"foodMaxCardLevel":2})", StartingLayout(2), true},
        {"lesson done, a saved board",
         std::string(R"({"tutorialComplete":true,"activeGridObjects":[)") + kSavedCard + "]}",
         {{4, 1, CardType::human, 1}},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        WriteText(folder.path() / "saveData.json", c.save);
        auto game = StartGame(folder.path());
        game->Wait(2.1);

        EXPECT_EQ(CardsOnBoard(), c.board);
        const float workingRate = ResourceSystem::Instance->beastRate;
        EXPECT_EQ(workingRate,
                  c.beastForced ? ResourceSystem::kForcedBeastRate : GameDatas::gameDataReso().beastRate);
        EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
        EXPECT_EQ(FirstTutorial::Instance, nullptr) << "its object is gone once the game is laid out";
        EXPECT_EQ(game->world().Find("FirstTutorial"), nullptr);
        EXPECT_EQ(game->world().Find("BlockTutorial"), nullptr) << "the lesson's blocker frees its cells";
        // Searching backwards from position 0 can match only at the start of the name, so the
        // result is 0 for a name that begins with CloudRegion and npos for another.
        const auto dump = engine::json::Parse(game->Dump());
        for (const auto& lock : dump->at("locks"))
            EXPECT_EQ(lock.at("name").get<std::string>().rfind("CloudRegion", 0), 0u)
                << "only the clouds hold cells";
    }
}

TEST(FirstTutorialStart, OnlyTheCardOnTheMovableCellCanBeDraggedBeforeItsStartUp) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true,"defaultMovement":2})");
    auto game = StartGame(folder.path());
    while (game->world().activeScene() != 1) game->Frames(1);
    // One frame into the scene the cards are on their cells, but their start-up has not yet
    // replaced the movement they were laid with. Waiting longer here would miss the state the
    // first loop checks.
    game->Frames(1);

    const FirstTutorialData& data = LoadFirstTutorialData();
    // An empty layout would let both loops pass without checking a card.
    ASSERT_EQ(data.startingLayout.size(), 9u);
    for (const auto& card : data.startingLayout) {
        const auto* record =
            GridSystem::Instance->CellObject(card.x, card.y)->GetComponent<Resource>()->gridObject.get();
        EXPECT_EQ(record->movement, card.x == 1 && card.y == 4 ? 1 : 0) << card.x << "," << card.y;
    }
    // By now the saved defaultMovement of 2 has replaced both the 1 of cell (1, 4) and the 0 of
    // the others.
    game->Wait(0.6);
    for (const auto& card : data.startingLayout) {
        EXPECT_EQ(
            GridSystem::Instance->CellObject(card.x, card.y)->GetComponent<Resource>()->gridObject->movement,
            2);
    }
}

TEST(FirstTutorialStart, TheStartingLayoutHoldsNoMerge) {
    TempFolder folder;
    WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true})");
    auto game = StartGame(folder.path());
    ReachIdleGameScene(*game);
    // The save names no food level, so level 1 is expected. A merge would remove a card or raise a
    // level, and either breaks the equality.
    EXPECT_EQ(CardsOnBoard(), StartingLayout(1)) << "no card merged away";
}

}  // namespace
}  // namespace epochs::testing
