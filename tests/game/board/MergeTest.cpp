// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/SourceManager.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

// Drives merges on a live board and checks what they credit, where the result lands and which
// level it gets. The fixture listens to the credit and effect actions and stores what they raise,
// so a test can compare those lists with the cards left on the board. Tests lay out cards, let
// them settle, then drag one into place or trigger scans directly, and wait for the merge sequence
// to run. The beast rate is zero and the level caps are five unless a test changes them.
class MergeTest : public BoardScenario {
  protected:
    void SetUp() override {
        BoardScenario::SetUp();
        ResourceSystem::Instance->beastRate = 0.0f;
        data().foodMaxCardLevel = 5;
        data().humanMaxCardLevel = 5;
        data().industryMaxCardLevel = 5;
        credits = engine::ScopedConnection(
            SourceManager::SourceUpdateAction,
            SourceManager::SourceUpdateAction.Subscribe(
                [this](CardType kind, int value) { credited.emplace_back(kind, value); }));
        effects =
            engine::ScopedConnection(CollectEffectManager::EffectPlayAction,
                                     CollectEffectManager::EffectPlayAction.Subscribe(
                                         [this](CardType, int, engine::Vec3 at) { effectAt.push_back(at); }));
    }

    std::vector<std::pair<CardType, int>> credited;
    std::vector<engine::Vec3> effectAt;
    // The connections are declared after the two vectors and so are destroyed before them; the
    // callbacks write to those vectors through this.
    engine::ScopedConnection credits;
    engine::ScopedConnection effects;
};

TEST_F(MergeTest, ThreeFoodCardsMergeIntoTheDroppedCardsCell) {
    data().extraFoodPassive = 2;
    Place(0, 0, CardType::food);
    Place(1, 0, CardType::food);
    // This card touches (1, 0) at a corner only, so nothing merges until the drag moves it up into
    // row 0.
    Place(2, 1, CardType::food);
    Settle();
    Run("drag 2 1 2 0");
    game->Wait(1.3);
    ASSERT_EQ(credited.size(), 1u);
    // Three cards of level 1 give 3, and the passive food bonus adds 2 once for the group, not per
    // card: 5 in total.
    EXPECT_EQ(credited[0], std::make_pair(CardType::food, 3 * 1 + 2));
    ASSERT_EQ(effectAt.size(), 1u);
    EXPECT_EQ(effectAt[0], GridSystem::GridPosCalculator(2, 0));
    ASSERT_NE(CardAt(2, 0), nullptr);
    EXPECT_EQ(CardAt(2, 0)->cardLevel, 2);
    EXPECT_EQ(CardAt(0, 0), nullptr);
    EXPECT_EQ(CardAt(1, 0), nullptr);
}

TEST_F(MergeTest, LShapedGroupOfFiveHumansCreditsCountTimesLevelPlusCulture) {
    data().extraCulturePassive = 3;
    // An L: a column of three and a foot of two; the dropped card closes it at (1, 2).
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 2}, {3, 2}})
        Place(x, y, CardType::human, 2);
    // Before the drag the board holds two pairs and this single card. Filling (1, 2) joins them
    // into one group of five, which is credited as 5 * 2 + 3 = 13.
    Place(0, 2, CardType::human, 2);
    Settle();
    Run("drag 0 2 1 2");
    game->Wait(1.3);
    ASSERT_EQ(credited.size(), 1u);
    EXPECT_EQ(credited[0], std::make_pair(CardType::human, 5 * 2 + 3));
    for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {2, 2}, {3, 2}}) {
        EXPECT_EQ(CardAt(x, y), nullptr) << x << "," << y;
    }
    ASSERT_NE(CardAt(1, 2), nullptr);
    EXPECT_EQ(CardAt(1, 2)->cardLevel, 3);
}

// Each block of the layout breaks one condition for a group: shared edges, equal levels, or a kind
// that can merge. The obstacles do stand three in a row, so their kind alone keeps them apart. The
// card count at the end would also reveal a merge that credited nothing.
TEST_F(MergeTest, NoMergeForDiagonalsMixedLevelsOrObstacles) {
    const std::vector<std::tuple<int, int, CardType, int>> layout = {
        {0, 0, CardType::food, 1},     {1, 1, CardType::food, 1},
        {2, 2, CardType::food, 1},  // diagonal
        {4, 0, CardType::industry, 1}, {4, 1, CardType::industry, 2},
        {4, 2, CardType::industry, 1},  // levels
        {0, 5, CardType::beast, 0},    {1, 5, CardType::beast, 0},
        {2, 5, CardType::beast, 0},    {3, 7, CardType::warBlock, 0},
        {4, 7, CardType::warBlock, 0}, {5, 7, CardType::warBlock, 0},
    };
    for (const auto& [x, y, kind, level] : layout) Place(x, y, kind, level);
    game->Wait(2.0);
    EXPECT_TRUE(credited.empty());
    EXPECT_EQ(CardCount(), static_cast<int>(layout.size()));
}

TEST_F(MergeTest, MergeAtTheCapKeepsTheCapAndStillCredits) {
    data().foodMaxCardLevel = 2;
    Place(0, 0, CardType::food, 2);
    Place(1, 0, CardType::food, 2);
    Place(2, 1, CardType::food, 2);
    Settle();
    Run("drag 2 1 2 0");
    game->Wait(1.3);
    ASSERT_EQ(credited.size(), 1u);
    // The credit uses the level of the merged cards, 3 * 2 = 6, even though the result cannot rise
    // above the cap of 2.
    EXPECT_EQ(credited[0].second, 6);
    ASSERT_NE(CardAt(2, 0), nullptr);
    EXPECT_EQ(CardAt(2, 0)->cardLevel, 2);
}

TEST_F(MergeTest, LevelUpThatCompletesANewGroupChains) {
    Place(0, 0, CardType::food, 1);
    Place(1, 0, CardType::food, 1);
    Place(2, 1, CardType::food, 1);
    Place(3, 0, CardType::food, 2);
    Place(4, 0, CardType::food, 2);
    Settle();
    Run("drag 2 1 2 0");
    // The wait is longer than in the single-merge tests because two sequences run one after the
    // other. The first credits 3 * 1 and leaves a level 2 card at (2, 0), beside the two level 2
    // cards; these three then credit 3 * 2 and leave level 3.
    game->Wait(3.0);
    ASSERT_EQ(credited.size(), 2u);
    EXPECT_EQ(credited[0].second, 3);
    EXPECT_EQ(credited[1].second, 6);
    ASSERT_NE(CardAt(2, 0), nullptr);
    EXPECT_EQ(CardAt(2, 0)->cardLevel, 3);
}

TEST_F(MergeTest, WaitingSequenceWhoseMainCardWasAbsorbedDoesNothing) {
    // Two scans of the same group wait for the busy board: the first absorbs the second's main card.
    const GridObjPtr a = Place(0, 0, CardType::human);
    const GridObjPtr b = Place(1, 0, CardType::human);
    const GridObjPtr c = Place(2, 0, CardType::human);
    // No drag is needed here: placing the third card starts the scan that finds the group.
    game->Wait(2.0);
    ASSERT_EQ(credited.size(), 1u) << "the three placed cards merge once";
    credited.clear();
    const GridObjPtr d = Place(0, 3, CardType::human);
    const GridObjPtr e = Place(1, 3, CardType::human);
    // Marking the board busy before the third card is placed holds its sequence back, so that a
    // second one can queue up on the same three cards.
    GridSystem::MatchActive = true;
    const GridObjPtr f = Place(2, 3, CardType::human);  // scans 3: its sequence waits
    GridSystem::Instance->ScanGrid(d);                  // a second waiting sequence, main card d
    GridSystem::MatchActive = false;
    game->Wait(2.0);
    EXPECT_EQ(credited.size(), 1u) << "no second credit";
    int humans = 0;
    // The count covers the whole row, so it does not depend on which of the three cells keeps the
    // merged card.
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        if (const GridObj* card = CardAt(x, 3); card != nullptr && card->cardType == CardType::human)
            ++humans;
    }
    EXPECT_EQ(humans, 1) << "no second level-up";
}

}  // namespace
}  // namespace epochs::testing

namespace epochs::testing {
namespace {

TEST_F(MergeTest, CardsThatCompleteNoGroupLeaveTheBoardFree) {
    // A restored full board: none of its cards completes a group, so the player may move at once.
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y)
            Place(x, y, (x + y) % 2 == 0 ? CardType::food : CardType::human);
    }
    // A single frame is enough, and a longer wait would weaken the test: a busy flag raised by
    // mistake could be cleared again before the check.
    game->Frames(1);
    EXPECT_FALSE(GridSystem::MatchActive);
    EXPECT_TRUE(credited.empty());
}

}  // namespace
}  // namespace epochs::testing
