// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/Drawing.hpp"
#include "game/board/Dragger.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameStates.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

class DragDropTest : public BoardScenario {
  protected:
    void SetUp() override {
        BoardScenario::SetUp();
        rounds = engine::ScopedConnection(SourceManager::NextRoundAction,
                                          SourceManager::NextRoundAction.Subscribe([this] { ++roundCount; }));
        // The action carries the number of cards asked for, so refillCards adds up cards rather
        // than calls.
        refills = engine::ScopedConnection(
            GridSystem::EmptyGridControlAction,
            GridSystem::EmptyGridControlAction.Subscribe([this](int n) { refillCards += n; }));
        // A zero working rate keeps beasts, which block drops and never merge, from turning up
        // among the refills.
        ResourceSystem::Instance->beastRate = 0.0f;
    }

    int roundCount = 0;
    int refillCards = 0;
    // Members are destroyed in reverse order, so both connections go before the counters their
    // callbacks write to.
    engine::ScopedConnection rounds;
    engine::ScopedConnection refills;
};

TEST_F(DragDropTest, MoveIntoEmptyCellIsOneRoundOneRefillAndMovesTheRecord) {
    const GridObjPtr card = Place(2, 3, CardType::food);
    game->Wait(0.6);
    // Read after the card is placed, so the difference at the end counts the refill's spawn alone.
    const int counterBefore = data().resourceCounter;
    Run("drag 2 3 2 4");
    EXPECT_EQ(roundCount, 1);
    EXPECT_EQ(refillCards, 1);
    EXPECT_EQ(card->gridX, 2);
    EXPECT_EQ(card->gridY, 4);
    EXPECT_EQ(CardAt(2, 4), card.get());
    // Checked before any game time passes, because the refill that follows could land in the cell
    // just left.
    EXPECT_EQ(CardAt(2, 3), nullptr);
    game->Wait(1.5);
    EXPECT_EQ(card->obj->position(), GridSystem::GridPosCalculator(2, 4));
    EXPECT_EQ(CardCount(), 2) << "the refill placed one card";
    EXPECT_EQ(data().resourceCounter, counterBefore + 1);
}

// A script's `settle` right after `release`, on a board with nothing else going on, still delivers the
// release: the card is dropped, and the next press is taken.
TEST_F(DragDropTest, SettleRightAfterAReleaseDropsTheCard) {
    const GridObjPtr card = Place(2, 3, CardType::food);
    Settle();
    Run("press-cell 2 3\nframes 1\nmove-cell 2 4\nframes 4\nrelease\nsettle");
    EXPECT_EQ(roundCount, 1);
    EXPECT_EQ(card->gridY, 4);
    Run("press-cell 2 4\nframes 1\nmove-cell 2 5\nframes 4\nrelease\nsettle");
    EXPECT_EQ(roundCount, 2) << "the next press was taken";
}

// The system took the touch half way through a drag (a gesture of the phone's): the card goes back to
// its cell, and no move is played or paid for.
TEST_F(DragDropTest, ACancelledDragPutsTheCardBackAndCostsNothing) {
    const GridObjPtr card = Place(2, 3, CardType::food);
    Settle();
    const int counterBefore = data().resourceCounter;
    Run("press-cell 2 3\nframes 1\nmove-cell 2 4\nframes 10");
    world().input().CancelPointer();
    Run("frames 1\nsettle");
    EXPECT_EQ(roundCount, 0);
    EXPECT_EQ(refillCards, 0);
    EXPECT_EQ(CardAt(2, 3), card.get());
    EXPECT_EQ(CardAt(2, 4), nullptr);
    game->Wait(1.0);
    EXPECT_EQ(card->obj->position(), GridSystem::GridPosCalculator(2, 3));
    EXPECT_EQ(data().resourceCounter, counterBefore);
    Run("drag 2 3 2 4");
    EXPECT_EQ(roundCount, 1) << "the next drag is played";
}

TEST_F(DragDropTest, SwapExchangesCardsAndScansBothWhenTheyArrive) {
    // A merge at the cap keeps its level, so the cap must lie above 2 for the level check below to
    // show that a merge took place.
    data().foodMaxCardLevel = 3;
    const GridObjPtr food = Place(2, 3, CardType::food);
    const GridObjPtr industry = Place(2, 4, CardType::industry);
    // Two food cards beside (2, 4): the food card completes a group only once it has arrived there.
    Place(1, 4, CardType::food);
    // The industry card at (2, 4) keeps these two apart. Once the dragged card replaces it, (1,
    // 4), (2, 4) and (3, 4) form a row of three level 1 cards, which becomes one level 2 card at
    // (2, 4).
    Place(3, 4, CardType::food);
    Settle();
    Run("drag 2 3 2 4");
    EXPECT_EQ(roundCount, 1);
    EXPECT_EQ(refillCards, 1);
    EXPECT_EQ(CardAt(2, 4), food.get());
    EXPECT_EQ(CardAt(2, 3), industry.get());
    // The swapped card's record already names its new cell centre, although its object still has
    // to travel there.
    EXPECT_EQ(industry->gridPos, GridSystem::GridPosCalculator(2, 3));
    game->Wait(2.0);
    ASSERT_NE(CardAt(2, 4), nullptr);
    EXPECT_EQ(CardAt(2, 4)->cardLevel, 2) << "the arriving food card merged";
    EXPECT_EQ(CardAt(2, 3)->cardType, CardType::industry);
}

// One way for a drop to be refused: the script to run and what stands at (2, 4) beforehand. The
// name becomes the suffix of the generated test, so it must be unique and made of letters and
// digits.
struct SpringBackCase {
    const char* name;
    const char* script;
    CardType obstacle;  // placed at (2, 4) unless food
    bool lock;
};

// Deriving from DragDropTest gives the parameterised cases the same subscriptions and counters.
class SpringBackTest : public DragDropTest, public ::testing::WithParamInterface<SpringBackCase> {};

TEST_P(SpringBackTest, RefusedDropReturnsTheCardAndCostsNothing) {
    const SpringBackCase& c = GetParam();
    const GridObjPtr card = Place(2, 3, CardType::food);
    if (c.obstacle != CardType::food) Place(2, 4, c.obstacle);
    if (c.lock) {
        auto& lock = world().CreateObject("Cloud");
        // The flags form one flat array, column by column, so a cell's index is column * kRows +
        // row; this one locks (2, 4).
        lock.AddComponent<LockArea>().lockAreaBool[2 * GridSystem::kRows + 4] = true;
    }
    game->Wait(0.6);
    // The count doubles as the index of the first sound played after this point, which is how the
    // clip is looked up below. The size assertion there must stay fatal, or the lookup could run
    // past the end.
    const std::size_t soundsBefore = game->audio.played.size();
    Run(c.script);
    EXPECT_TRUE(GridSystem::MatchActive) << "every drop pulses the busy flag";
    game->Wait(0.4);
    EXPECT_EQ(roundCount, 0);
    EXPECT_EQ(refillCards, 0);
    EXPECT_EQ(CardAt(2, 3), card.get());
    EXPECT_EQ(card->obj->position(), GridSystem::GridPosCalculator(2, 3));
    EXPECT_EQ(card->obj->localScale(), engine::Vec3::One());
    ASSERT_GT(game->audio.played.size(), soundsBefore);
    EXPECT_EQ(game->audio.played[soundsBefore].clip, "Woosh");
}

// The dragged card starts at (2, 3) with a reach of one cell, so row 5 is two away and out of
// range. The tap lands on the same cell's centre: x = -1.875 + 2 * 0.75 = -0.375. The remaining
// cases aim at a cell within reach whose content refuses the card.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpringBackTest,
    ::testing::Values(SpringBackCase{"OwnCell", "drag 2 3 2 3", CardType::food, false},
                      SpringBackCase{"Tap", "tap -0.375 0.375", CardType::food, false},
                      SpringBackCase{"OutOfRange", "drag 2 3 2 5", CardType::food, false},
                      SpringBackCase{"Beast", "drag 2 3 2 4", CardType::beast, false},
                      SpringBackCase{"WarBlock", "drag 2 3 2 4", CardType::warBlock, false},
                      SpringBackCase{"LockObject", "drag 2 3 2 4", CardType::food, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DragDropTest, PressIsRefusedInUpgradeOrWithoutMovement) {
    const GridObjPtr card = Place(2, 3, CardType::food);
    game->Wait(0.6);
    const auto refused = [&](const char* why) {
        Run("press-cell 2 3");
        Run("frames 1");
        EXPECT_EQ(card->obj->localScale(), engine::Vec3::One()) << why;
        EXPECT_FALSE(Dump().at("overlay").at("shown").get<bool>()) << why;
        Run("release");
        Run("frames 1");
    };
    GameStates::gameState = GameStatesEnum::upgrade;
    refused("upgrade state");
    GameStates::gameState = GameStatesEnum::game;
    card->movement = 0;
    refused("movement 0");
}

// A person presses the next card while the last move's merge still holds the board. Held, the card lifts
// the moment the board is free and the drag goes on from there; released before that, the card swells a
// little and settles back, so the press is never lost without a sign.
class BusyPress : public DragDropTest {
  protected:
    // The merge of (0, 7), (1, 7) and the card dragged to (2, 7); the card pressed meanwhile is at (x, y).
    void MergeUnderWay(int x = 5, int y = 3) {
        Place(0, 7, CardType::food);
        Place(1, 7, CardType::food);
        Place(2, 6, CardType::food);
        card = Place(x, y, CardType::industry);
        Settle();
        Run("drag 2 6 2 7");
        game->Wait(0.3);
        ASSERT_TRUE(GridSystem::MatchActive) << "the merge holds the board";
        rounds = roundCount;
        Run("press-cell " + std::to_string(x) + " " + std::to_string(y) + "\nframes 1");
        EXPECT_EQ(card->obj->localScale(), engine::Vec3::One()) << "not while the board is busy";
    }
    GridObjPtr card;
    int rounds = 0;
};

TEST_F(BusyPress, AHeldPressLiftsTheCardOnceTheBoardIsFree) {
    MergeUnderWay();
    Run("move-cell 5 4");
    while (GridSystem::MatchActive) game->Frames(1);
    game->Frames(1);
    EXPECT_FLOAT_EQ(card->obj->localScale().x, 1.2f);
    EXPECT_TRUE(Dump().at("overlay").at("shown").get<bool>());
    Run("frames 4\nrelease\nframes 1");
    EXPECT_EQ(roundCount, rounds + 1);
    EXPECT_EQ(card->gridY, 4) << "the drag the finger made while it waited";
}

TEST_F(BusyPress, APressReleasedWhileBusyNudgesTheCard) {
    MergeUnderWay();
    Run("release\nframes 1");
    float largest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        game->Frames(1);
        largest = std::max(largest, card->obj->localScale().x);
    }
    EXPECT_GT(largest, 1.05f) << "a visible nudge";
    EXPECT_LT(largest, 1.2f) << "smaller than a lift";
    EXPECT_FLOAT_EQ(card->obj->localScale().x, 1.0f) << "and back to rest";
    game->Wait(2.0);
    EXPECT_EQ(roundCount, rounds) << "no move came of it";
    EXPECT_FALSE(Dump().at("overlay").at("shown").get<bool>());
}

// The board is free a little before the merged cards have gone: a card lifted then reaches their cells,
// which a drop swaps with, though the bot and the jam test count them as no cells to move to.
TEST_F(BusyPress, ACardLiftedWhileAMergeDrawsItsCardsInMayBeDroppedOnTheirCells) {
    MergeUnderWay(1, 6);
    while (GridSystem::MatchActive) game->Frames(1);
    game->Frames(1);
    ASSERT_FLOAT_EQ(card->obj->localScale().x, 1.2f) << "lifted the moment the board is free";
    ASSERT_NE(CardAt(1, 7), nullptr) << "while the merge's cards are still on their way";
    ASSERT_FALSE(CardAt(1, 7)->obj);
    const auto lit = Dump().at("overlay").at("lit");
    std::vector<std::pair<int, int>> cells;
    for (const auto& cell : lit) cells.emplace_back(cell[0].get<std::int64_t>(), cell[1].get<std::int64_t>());
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>>{{0, 6}, {1, 5}, {1, 6}, {1, 7}, {2, 6}}));
}

TEST_F(DragDropTest, PressLiftsTheCardAndLightsItsRange) {
    const GridObjPtr card = Place(2, 3, CardType::food);
    Place(3, 3, CardType::beast);
    Settle();
    Run("press-cell 2 3");
    Run("frames 1");
    const auto overlay = Dump().at("overlay");
    EXPECT_TRUE(overlay.at("shown").get<bool>());
    // A reach of one covers the card's own cell and its four neighbours, but the beast takes (3,
    // 3) out, which leaves four. The comparison goes by index, so the overlay must list cells by
    // column and then by row.
    const std::vector<std::pair<int, int>> lit = {{1, 3}, {2, 2}, {2, 3}, {2, 4}};
    ASSERT_EQ(overlay.at("lit").size(), lit.size());
    for (std::size_t i = 0; i < lit.size(); ++i) {
        EXPECT_EQ(overlay.at("lit")[i][0].get<std::int64_t>(), lit[i].first);
        EXPECT_EQ(overlay.at("lit")[i][1].get<std::int64_t>(), lit[i].second);
    }
    EXPECT_FLOAT_EQ(card->obj->localScale().x, 1.2f);
    // The raised order lasts through the press and is back at 0 once the card has returned, which
    // is why the last check waits.
    EXPECT_EQ(card->obj->GetComponent<engine::SortingGroup>()->sortingOrder, 18);
    Run("release");
    Run("frames 1");
    EXPECT_FALSE(Dump().at("overlay").at("shown").get<bool>());
    EXPECT_EQ(Dump().at("overlay").at("lit").size(), lit.size()) << "the range stays listed";
    game->Wait(0.6);
    EXPECT_EQ(card->obj->GetComponent<engine::SortingGroup>()->sortingOrder, 0);
}

TEST_F(DragDropTest, ReleaseDuringPopInRestoresTheTemplateScale) {
    const GridObjPtr card = Place(2, 3, CardType::food);
    // Two frames after placement the card is still growing to full size. The press therefore
    // starts from a partial scale, and the release must end at the full one instead of going back
    // to that.
    Run("frames 2");
    Run("tap -0.375 0.375");
    game->Wait(0.5);
    EXPECT_EQ(card->obj->localScale(), engine::Vec3::One());
}

// A new card (a merge's level-up keeps its record's movement, so it may be taken at once) held across
// the moment its drag handler takes its resting scale: whenever the press came, the release puts the
// card back at its own size. Held from 0.45 s, the lifted scale used to become the resting one.
TEST_F(DragDropTest, ACardHeldWhileItsRestingScaleIsTakenStillShrinksBackOnRelease) {
    for (const double pressAt : {0.1, 0.3, 0.45, 0.6}) {
        ClearBoard();
        GridObjPtr record = GridSystem::CellRecord(2, 3);
        record->cardType = CardType::food;
        record->cardLevel = 1;
        record->movement = 1;
        ResourceSystem::Instance->CardLoadThisGrid(record);
        game->Wait(pressAt);
        Run("press-cell 2 3");
        Run("frames 1");
        EXPECT_EQ(record->obj->GetComponent<engine::SortingGroup>()->sortingOrder, Dragger::kLiftedOrder)
            << "pressed at " << pressAt;
        game->Wait(0.3);
        Run("release");
        game->Wait(1.0);
        ASSERT_TRUE(record->obj);
        EXPECT_EQ(record->obj->localScale(), engine::Vec3::One()) << "pressed at " << pressAt;
        Run("press-cell 2 3");
        Run("frames 1");
        EXPECT_FLOAT_EQ(record->obj->localScale().x, Dragger::kLiftScale) << "and it lifts as before";
        Run("release");
        Settle();
    }
}

TEST_F(DragDropTest, DropBeyondTheEdgeResolvesToTheNearestCell) {
    const GridObjPtr card = Place(0, 3, CardType::food);
    Settle();
    Run("press-cell 0 3");
    Run("frames 1");
    // This is 0.625 left of column 0's centre at -1.875, well past the half pitch of 0.375, so the
    // point lies outside the board.
    Run("move -2.5 0.375");  // left of column 0, still row 3's height
    Run("frames 5");
    Run("release");
    Run("frames 1");
    EXPECT_EQ(roundCount, 0) << "the nearest cell is its own";
    EXPECT_EQ(CardAt(0, 3), card.get());
}

}  // namespace
}  // namespace epochs::testing

namespace epochs::testing {
namespace {

TEST_F(DragDropTest, RaisedMovementLastsUntilTheCardChangesCells) {
    // This is the range the card falls back to at the end of the test, where movement reads 1
    // again.
    data().defaultMovement = 1;
    const GridObjPtr card = Place(2, 3, CardType::food);
    const GridObjPtr other = Place(2, 6, CardType::industry);
    Settle();
    // Raises the range to 3 and attaches the spark object. Both have to survive a release on the
    // card's own cell and disappear together when it moves to another one.
    card->obj->GetComponent<Resource>()->MovementSkill(3, true);
    EXPECT_TRUE(card->obj->GetComponent<Resource>()->sparkObj);
    Run("tap -0.375 0.375");
    Settle();
    EXPECT_EQ(card->movement, 3) << "pressed and released on its own cell";
    Run("drag 2 3 2 6");  // three cells away: only the raised range reaches, and it swaps
    Settle();
    EXPECT_EQ(CardAt(2, 6), card.get());
    EXPECT_EQ(CardAt(2, 3), other.get());
    EXPECT_EQ(card->movement, 1);
    EXPECT_FALSE(card->obj->GetComponent<Resource>()->sparkObj);
}

}  // namespace
}  // namespace epochs::testing
