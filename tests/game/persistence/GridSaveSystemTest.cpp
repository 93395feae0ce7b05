// SPDX-License-Identifier: MIT
#include "game/persistence/GridSaveSystem.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDataJson.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveFolder.hpp"

namespace epochs::testing {
namespace {

using Placed = std::tuple<int, int, CardType, int>;

// Walks the columns from left to right and each one by rising y, so the result has a fixed order.
// Tests compare it directly with saved lists, which makes the order part of the check.
std::vector<Placed> LiveBoard() {
    std::vector<Placed> cards;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
            const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
            // A cell may hold an object that is no card, or a card whose obj is already cleared.
            // Neither counts as live.
            if (card != nullptr && card->gridObject->obj) {
                cards.emplace_back(x, y, card->gridObject->cardType, card->gridObject->cardLevel);
            }
        }
    }
    return cards;
}

// Keeps only cell, kind and level, and leaves the list's order alone. Movement, position and
// object are not compared, so a test that cares about them has to check them itself.
std::vector<Placed> Listed(const std::vector<GridObj>& list) {
    std::vector<Placed> cards;
    for (const GridObj& cell : list)
        cards.emplace_back(cell.gridX, cell.gridY, cell.cardType, cell.cardLevel);
    return cards;
}

// The file must exist and parse, because both results are dereferenced unchecked. The record
// starts out fresh, so no card can come from the running game.
std::vector<Placed> InFile(const std::filesystem::path& save) {
    GameDatasScriptable record;
    EXPECT_TRUE(ReadGameData(*engine::json::Parse(*ReadText(save)), record, TemplateMembers::Keep, nullptr));
    return Listed(record.activeGridObjects);
}

class GridSaveSystemTest : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteText(Save(), R"({"tutorialComplete":true})");
        game = StartGame(folder.path());
        ReachIdleGameScene(*game);
        // The tests below name cells of this nine-card opening board, so a different layout stops
        // them here.
        ASSERT_EQ(LiveBoard().size(), 9u);
    }
    std::filesystem::path Save() const { return folder.path() / "saveData.json"; }
    GameDatasScriptable& data() { return GameDatas::gameDataReso(); }

    // Declared before the game, so it is destroyed after it and the folder outlives whatever the
    // game does while shutting down.
    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(GridSaveSystemTest, ABurstOfBoardEventsMakesOneSnapshotASecondAfterTheLast) {
    const GridObj marker;
    // A snapshot replaces the whole list, so as long as this single default entry is there, none
    // has been taken.
    data().activeGridObjects = {marker};
    GridSystem::EmptyGridControlAction.Raise(1);
    game->Wait(0.6);
    GridSystem::EmptyGridControlAction.Raise(1);
    game->Wait(0.9);
    EXPECT_EQ(data().activeGridObjects, std::vector<GridObj>{marker})
        << "1.5 s after the first event, 0.9 s after the last";
    // This brings the time since the second event to 1.05 s, just past the one-second delay. The
    // two raised events have each added one card by then, 9 + 2 = 11.
    game->Wait(0.15);
    EXPECT_EQ(Listed(data().activeGridObjects), LiveBoard());
    EXPECT_EQ(LiveBoard().size(), 11u) << "both refill cards, placed within the second, are in it";
}

TEST_F(GridSaveSystemTest, TheSnapshotHoldsLiveCardsOnlyEachWithMovementOneAndNoObject) {
    GridSystem& board = *GridSystem::Instance;
    auto& lock = game->world().CreateObject("SomeLock");
    // An object without a Resource takes a cell, and the snapshot has to pass over it.
    board.Cell(5, 0) = &lock;
    board.CellObject(1, 4)->GetComponent<Resource>()->gridObject->movement = 3;
    // With obj cleared the card at (0, 7) is no longer live, so eight of the nine opening cards
    // remain in the expected list.
    board.CellObject(0, 7)->GetComponent<Resource>()->gridObject->obj = nullptr;

    GridSaveSystem::TakeSnapshot();

    const auto& snapshot = data().activeGridObjects;
    EXPECT_EQ(Listed(snapshot), (std::vector<Placed>{{0, 4, CardType::food, 1},
                                                     {0, 5, CardType::human, 1},
                                                     {1, 4, CardType::food, 1},
                                                     {1, 5, CardType::industry, 1},
                                                     {1, 7, CardType::human, 1},
                                                     {2, 5, CardType::food, 1},
                                                     {3, 5, CardType::industry, 1},
                                                     {3, 6, CardType::industry, 1}}));
    for (const GridObj& cell : snapshot) {
        EXPECT_EQ(cell.movement, 1);
        EXPECT_FALSE(cell.obj);
        EXPECT_EQ(cell.gridPos, GridSystem::GridPosCalculator(cell.gridX, cell.gridY));
    }
    // Quitting writes the file, so the same rules are checked in its text: an empty object is
    // written as instance 0, and the movement of 3 set above appears nowhere.
    game->Quit();
    const std::string text = *ReadText(Save());
    EXPECT_NE(text.find(R"("obj":{"instanceID":0})"), std::string::npos);
    EXPECT_EQ(text.find(R"("movement":3)"), std::string::npos);
}

TEST_F(GridSaveSystemTest, LosingFocusRightAfterAMoveSavesTheBoardTheCountersPaidFor) {
    const std::vector<Placed> before = LiveBoard();
    ASSERT_TRUE(data().activeGridObjects.empty()) << "no board event yet, so no snapshot yet";
    // (2, 5) up to (2, 4) completes the food row (0, 4), (1, 4), (2, 4).
    const auto script = headless::ParseScript("drag 2 5 2 4\nwait 0.5");
    std::ostringstream out;
    for (const auto& command : script.commands) ASSERT_EQ(game->Execute(command, out), "");
    // Without a changed board the comparison below would prove nothing.
    ASSERT_NE(LiveBoard(), before);
    // Only half a second has passed since the move, less than the snapshot delay, so the save
    // itself has to bring the list up to date. Otherwise the counters would be newer than the
    // board beside them.
    game->Quit();

    EXPECT_EQ(InFile(Save()), LiveBoard());
    const auto saved = engine::json::Parse(*ReadText(Save()));
    EXPECT_EQ(saved->at("resourceCounter"), engine::json::Value(data().resourceCounter));
}

TEST_F(GridSaveSystemTest, ABoardChangeThatRaisesNoEventStillReachesTheFile) {
    GridSystem::EmptyGridControlAction.Raise(1);
    // Long enough for the delayed snapshot, so the recorded list still includes the card at (3, 6)
    // when it is destroyed.
    game->Wait(1.5);
    // A skill's effect that leads to no merge: the card is gone, nothing tells the refill channel.
    game->world().DestroyImmediate(*GridSystem::Instance->CellObject(3, 6));
    game->Frames(1);
    game->Quit();
    const auto saved = InFile(Save());
    EXPECT_EQ(saved, LiveBoard());
    // Checked apart from the live board, since the two would also agree if the card had never
    // gone.
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(),
                            [](const Placed& p) { return std::get<0>(p) == 3 && std::get<1>(p) == 6; }),
              0);
}

TEST(GridSaveSystemStart, LosingFocusBeforeTheBoardIsLaidOutKeepsTheSavedBoard) {
    TempFolder folder;
    const std::string saved =
        R"({"tutorialComplete":true,"activeGridObjects":[{"gridX":2,"gridY":2,"gridPos":{"x":-0.375,"y":1.125,"z":0},"cardType":1,"cardLevel":1}]})";
    WriteText(folder.path() / "saveData.json", saved);
    auto game = StartGame(folder.path());
    while (game->world().activeScene() != 1) game->Frames(1);
    // The scene has only just become active and its cards are not placed yet. A snapshot of that
    // empty board would overwrite the saved card at (2, 2).
    game->Quit();
    EXPECT_EQ(InFile(folder.path() / "saveData.json"), (std::vector<Placed>{{2, 2, CardType::industry, 1}}));
}

}  // namespace
}  // namespace epochs::testing
