// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "game/model/GameStates.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

// Checks how empty cells are filled: whether a refill places a card at all, in which cell, and of
// which kind. Some tests raise the refill action and let its waits pass, while others call
// ThisGridEmpty directly with a record and read back the kind it wrote. The kind depends on the
// running resource counter, the era and two beast rates, one in the game data and a working one in
// ResourceSystem. Set-up zeroes both rates, so tests about beasts set their own.
class RefillTest : public BoardScenario {
  protected:
    void SetUp() override {
        BoardScenario::SetUp();
        ResourceSystem::Instance->beastRate = 0.0f;
        data().beastRate = 0.0f;
    }

    void FillBoardExcept(int freeX, int freeY) {
        // A checkerboard of two kinds never merges.
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                if (x == freeX && y == freeY) continue;
                Place(x, y, (x + y) % 2 == 0 ? CardType::food : CardType::industry);
            }
        }
        Settle();
    }
};

TEST_F(RefillTest, FullBoardPlacesNothingButStillPulses) {
    // No cell has the coordinates -1, -1, so nothing is skipped and the board is full.
    FillBoardExcept(-1, -1);
    // Both baselines are taken after the board is filled, so cards placed by the test itself
    // cannot count as a refill.
    const int counter = data().resourceCounter;
    const std::size_t sounds = game->audio.played.size();
    GridSystem::EmptyGridControlAction.Raise(1);
    // The two checks bracket the moment of the pulse: the flag is still down after 0.45 seconds
    // and up by 0.46.
    game->Wait(0.45);
    EXPECT_FALSE(GridSystem::MatchActive);
    game->Wait(0.01);
    EXPECT_TRUE(GridSystem::MatchActive) << "the pulse comes after the waits";
    game->Wait(0.3);
    EXPECT_EQ(data().resourceCounter, counter);
    EXPECT_EQ(game->audio.played.size(), sounds);
}

TEST_F(RefillTest, TheOnlyEmptyCellIsAlwaysChosen) {
    FillBoardExcept(4, 6);
    GridSystem::EmptyGridControlAction.Raise(1);
    game->Wait(1.0);
    EXPECT_NE(CardAt(4, 6), nullptr);
}

TEST_F(RefillTest, TutorialStatePlacesNothing) {
    GameStates::gameState = GameStatesEnum::Tutorial;
    GridSystem::EmptyGridControlAction.Raise(1);
    // The state is put back before any time passes, so the refill has to notice the tutorial when
    // the action is raised, not after its waits.
    GameStates::gameState = GameStatesEnum::game;
    game->Wait(1.5);
    EXPECT_EQ(CardCount(), 0);
}

TEST_F(RefillTest, SpawnKindsFollowTheRotation) {
    data().resourceCounter = 0;
    std::vector<CardType> kinds;
    for (int i = 0; i < 12; ++i) {
        auto record = std::make_shared<GridObj>();
        record->gridX = i % GridSystem::kColumns;
        // Integer division comes first, so the row stays 0 for a full run of columns and then
        // jumps to 3.
        record->gridY = i / GridSystem::kColumns * 3;
        record->gridPos = GridSystem::GridPosCalculator(record->gridX, record->gridY);
        ResourceSystem::Instance->ThisGridEmpty(record);
        kinds.push_back(record->cardType);
        // Clearing after each spawn keeps the cards from piling up or forming groups, while the
        // resource counter keeps running.
        ClearBoard();
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(kinds[static_cast<std::size_t>(i)], CardType::food);
    for (int i = 3; i < 6; ++i) {
        const CardType k = kinds[static_cast<std::size_t>(i)];
        EXPECT_TRUE(k == CardType::food || k == CardType::industry);
    }
    const std::vector<CardType> rotation = {CardType::food, CardType::industry, CardType::human};
    // From the seventh spawn on, the counter modulo 3 picks the kind: 6 gives food, 7 industry, 8
    // human.
    for (int i = 6; i < 12; ++i)
        EXPECT_EQ(kinds[static_cast<std::size_t>(i)], rotation[static_cast<std::size_t>(i % 3)]);
    EXPECT_EQ(data().resourceCounter, 12);
}

struct BeastCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The rate in the game data, to which the working rate returns in the cases that place an
    // obstacle.
    float dataRate;
    float workingRate;
    // The counter's value before the spawn under test.
    int counter;
    Eras era;
    CardType expected;
    float rateAfter;
};

class BeastRollTest : public RefillTest, public ::testing::WithParamInterface<BeastCase> {};

TEST_P(BeastRollTest, RollDecidesTheKindAndTheWorkingRate) {
    const BeastCase& c = GetParam();
    data().beastRate = c.dataRate;
    data().activeEra = c.era;
    data().resourceCounter = c.counter;
    ResourceSystem::Instance->beastRate = c.workingRate;
    auto record = std::make_shared<GridObj>();
    record->gridPos = GridSystem::GridPosCalculator(0, 0);
    ResourceSystem::Instance->ThisGridEmpty(record);
    EXPECT_EQ(record->cardType, c.expected);
    EXPECT_FLOAT_EQ(ResourceSystem::Instance->beastRate, c.rateAfter);
}

// A working rate of 100 forces an obstacle even at counter 10, and the era decides between beast
// and warBlock. At counter 50 a rate of 99 does not roll: 50 % 3 = 2 gives a human, and the rate
// grows by 0.33. With a data rate of zero, counter 51 gives food in the ancient era, as 51 % 3 =
// 0, but still a warBlock in the war era.
INSTANTIATE_TEST_SUITE_P(
    Cases, BeastRollTest,
    ::testing::Values(BeastCase{"ForcedBeast", 5, 100, 10, Eras::ancientEra, CardType::beast, 5},
                      BeastCase{"ForcedWarBlock", 5, 100, 10, Eras::warEra, CardType::warBlock, 5},
                      BeastCase{"NoRollBeforeFiftyOne", 5, 99, 50, Eras::ancientEra, CardType::human, 99.33f},
                      BeastCase{"CertainRoll", 5, 150, 51, Eras::ancientEra, CardType::beast, 5},
                      BeastCase{"ZeroRateStaysResource", 0, 150, 51, Eras::ancientEra, CardType::food, 0},
                      BeastCase{"ZeroRateWarBlockInWar", 0, 150, 51, Eras::warEra, CardType::warBlock, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RefillTest, BeastRollWithASeedIsRepeatable) {
    const auto roll = [this](std::uint64_t seed) {
        world().random().Seed(seed);
        data().beastRate = 5;
        std::vector<CardType> kinds;
        for (int i = 0; i < 40; ++i) {
            // Counter and working rate are reset for each spawn because a spawn changes both; this
            // way the forty rolls have equal odds and differ only by the random numbers drawn.
            data().resourceCounter = 51;
            ResourceSystem::Instance->beastRate = 21.83f;
            auto record = std::make_shared<GridObj>();
            ResourceSystem::Instance->ThisGridEmpty(record);
            kinds.push_back(record->cardType);
            ClearBoard();
        }
        return kinds;
    };
    const auto first = roll(42);
    EXPECT_EQ(first, roll(42));
    const auto beasts = std::count(first.begin(), first.end(), CardType::beast);
    // Both bounds matter: a run of identical kinds would pass the comparison above without showing
    // that the seed has any effect.
    EXPECT_GT(beasts, 0);
    EXPECT_LT(beasts, 40);
}

}  // namespace
}  // namespace epochs::testing
