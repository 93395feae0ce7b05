// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

// Checks how board cells map to world positions and what a position lookup returns. The first two
// tests go from cell to centre and back on the static GridSystem functions alone; the fixture
// tests place cards in a scene and look them up by position. The vertical origin is static state
// shared between tests, so a test that changes it puts it back at its end.
TEST(GeometryTest, CellCentresFollowThePitchFromTheTopRow) {
    const float saved = GridSystem::gridStartPosY;
    GridSystem::gridStartPosY = 4.0f;
    EXPECT_EQ(GridSystem::GridPosCalculator(0, 0), (engine::Vec3{-1.875f, 4.0f, 0.0f}));
    // Both axes use a pitch of 0.75: -1.875 + 5 * 0.75 = 1.875, and 4.0 - 7 * 0.75 = -1.25, so
    // rows run downwards.
    EXPECT_EQ(GridSystem::GridPosCalculator(5, 7), (engine::Vec3{1.875f, -1.25f, 0.0f}));
    GridSystem::gridStartPosY = saved;
}

TEST(GeometryTest, NearestCellTiesGoToTheLowerColumnThenRow) {
    const float saved = GridSystem::gridStartPosY;
    GridSystem::gridStartPosY = 0.0f;
    int x = -1;
    int y = -1;
    // Column centres 0 and 1 lie at -1.875 and -1.125, so -1.5 is exactly half way.
    GridSystem::NearestCell({-1.5f, 0.0f, 0.0f}, x, y);  // between columns 0 and 1
    EXPECT_EQ(x, 0);
    GridSystem::NearestCell({-1.875f, -0.375f, 0.0f}, x, y);  // between rows 0 and 1
    EXPECT_EQ(y, 0);
    GridSystem::gridStartPosY = saved;
}

using CardInThisPositionTest = BoardScenario;

TEST_F(CardInThisPositionTest, ReachSentinelEmptyCellsAndCards) {
    const engine::Vec3 centre = GridSystem::GridPosCalculator(3, 2);
    EXPECT_NE(GridSystem::CardInThisPosition(centre + engine::Vec3{0.35f, 0, 0})->gridPos,
              GridSystem::kOffBoard);
    // Half a pitch is 0.375, so this point is still nearest to column 3 yet already out of reach;
    // a narrow strip between cells belongs to no card.
    EXPECT_EQ(GridSystem::CardInThisPosition(centre + engine::Vec3{0.36f, 0, 0})->gridPos,
              GridSystem::kOffBoard);

    const GridObjPtr empty = GridSystem::CardInThisPosition(centre);
    EXPECT_EQ(empty->gridX, 3);
    EXPECT_EQ(empty->gridY, 2);
    EXPECT_EQ(empty->gridPos, centre);
    EXPECT_FALSE(empty->obj);

    const GridObjPtr card = Place(3, 2, CardType::human);
    const GridObjPtr found = GridSystem::CardInThisPosition(centre);
    EXPECT_EQ(found, card) << "the card's own record, so changes reach the card";
    world().DestroyImmediate(*card->obj);
    EXPECT_FALSE(GridSystem::CardInThisPosition(centre)->obj) << "a destroyed card leaves its cell empty";
}

TEST_F(CardInThisPositionTest, LockGridReplacesACardInTheMatrix) {
    const GridObjPtr card = Place(1, 1, CardType::food);
    auto& lock = world().CreateObject("Cloud");
    GridSystem::LockGridAction.Raise(1, 1, &lock);
    EXPECT_EQ(GridSystem::Instance->CellObject(1, 1), &lock);
    EXPECT_TRUE(card->obj) << "the card stays in the scene, off the board";
    EXPECT_EQ(GridSystem::CardInThisPosition(GridSystem::GridPosCalculator(1, 1))->obj.get(), &lock);
}

}  // namespace
}  // namespace epochs::testing
