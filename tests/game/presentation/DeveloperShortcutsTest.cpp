// SPDX-License-Identifier: MIT
#include "game/presentation/test.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Json.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/presentation/DamageEffectManager.hpp"
#include "support/BoardCards.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

using Card = PlacedCard;

class DeveloperShortcuts : public ::testing::Test {
  protected:
    void SetUp() override {
        WriteText(save(), R"({"tutorialComplete":true})");
        game = StartGame(folder.path());
        ReachIdleGameScene(*game);
    }
    std::filesystem::path save() const { return folder.path() / "saveData.json"; }

    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(DeveloperShortcuts, FClearsTheBoardThenLaysOutThePreparedTower) {
    ASSERT_FALSE(CardsOnBoard().empty());
    ASSERT_EQ(RunLines(*game, "key F"), "");
    EXPECT_TRUE(CardsOnBoard().empty());
    game->Wait(test::kCreativeDelay - 2 * game->frameTime());
    EXPECT_TRUE(CardsOnBoard().empty()) << "empty for two seconds";
    game->Wait(2 * game->frameTime());

    std::vector<Card> expected;
    const std::vector<std::pair<int, int>> columns = {{0, 0}, {1, 0}, {3, 0}, {4, 0}};
    for (int y = 2; y <= 6; ++y) {
        for (const auto& column : columns) expected.emplace_back(column.first, y, CardType::human, 7 - y);
    }
    expected.emplace_back(2, 7, CardType::human, 1);
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(CardsOnBoard(), expected);
    EXPECT_EQ(GameDatas::gameDataReso().humanMaxCardLevel, 5);
    EXPECT_EQ(GridSystem::Instance->CellObject(1, 4)->GetComponent<Resource>()->gridObject->movement, 1);
    EXPECT_FALSE(engine::json::Parse(game->Dump())->at("clouds").empty()) << "locks stay";
}

TEST_F(DeveloperShortcuts, TEntersTheNextEra) {
    ASSERT_EQ(GameDatas::gameDataReso().activeEra, Eras::ancientEra);
    ASSERT_EQ(RunLines(*game, "key T\nwait 6"), "");
    EXPECT_EQ(GameDatas::gameDataReso().activeEra, Eras::classicEra);
}

TEST_F(DeveloperShortcuts, LAndSReadAndWriteTheSaveFile) {
    std::filesystem::remove(save());
    ASSERT_EQ(RunLines(*game, "key L"), "");
    EXPECT_TRUE(std::filesystem::exists(save())) << "loading without a file makes one";

    GameDatas::gameDataReso().sourceIndustry = 77;
    ASSERT_EQ(RunLines(*game, "key S"), "");
    EXPECT_EQ(engine::json::Parse(*ReadText(save()))->at("sourceIndustry").get<std::int64_t>(), 77);

    GameDatas::gameDataReso().sourceIndustry = 3;
    ASSERT_EQ(RunLines(*game, "key L"), "");
    EXPECT_EQ(GameDatas::gameDataReso().sourceIndustry, 77);
}

TEST_F(DeveloperShortcuts, BAndNStartAndEndTheDamageTint) {
    // The tint's keys belong to its manager, wherever the scene puts it.
    if (DamageEffectManager::Instance == nullptr)
        game->world().CreateObject("DamageEffectManager").AddComponent<DamageEffectManager>();
    ASSERT_NE(DamageEffectManager::Instance, nullptr);
    ASSERT_EQ(RunLines(*game, "key B"), "");
    EXPECT_TRUE(DamageEffectManager::Instance->effectActive);
    ASSERT_EQ(RunLines(*game, "key N"), "");
    EXPECT_FALSE(DamageEffectManager::Instance->effectActive);
}

}  // namespace
}  // namespace epochs::testing
