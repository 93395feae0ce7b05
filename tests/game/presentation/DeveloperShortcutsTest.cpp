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
#include "game/model/GameStates.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/presentation/DamageEffectManager.hpp"
#include "game/skills/SkillOpener.hpp"
#include "support/BoardCards.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

using Card = PlacedCard;

// Presses the developer keys F, T, L, S, B and N in a headless game and checks what each does to
// the board, the record, the save file and the technology panel. Every test starts from a fresh
// folder whose save marks the tutorial as complete, and begins once the game scene is idle. Keys
// go in as script lines, where an empty answer means that they ran without a problem. Results are
// read from the game's static state, from its JSON dump or from the file.
class DeveloperShortcuts : public ::testing::Test {
  protected:
    void SetUp() override {
        // The save has to be there before the game starts, because the game reads it from this
        // folder.
        WriteText(save(), R"({"tutorialComplete":true})");
        game = StartGame(folder.path());
        ReachIdleGameScene(*game);
    }
    std::filesystem::path save() const { return folder.path() / "saveData.json"; }

    // Declared before the game, so it is destroyed after it: the folder outlasts the game that
    // uses it.
    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(DeveloperShortcuts, FClearsTheBoardThenLaysOutThePreparedTower) {
    // Without cards to begin with, the empty board after F would prove nothing.
    ASSERT_FALSE(CardsOnBoard().empty());
    ASSERT_EQ(RunLines(*game, "key F"), "");
    EXPECT_TRUE(CardsOnBoard().empty());
    // Stops two frames short of the delay and then steps those two, so the tower may come neither
    // early nor late.
    game->Wait(test::kCreativeDelay - 2 * game->frameTime());
    EXPECT_TRUE(CardsOnBoard().empty()) << "empty for two seconds";
    game->Wait(2 * game->frameTime());

    std::vector<Card> expected;
    const std::vector<std::pair<int, int>> columns = {{0, 0}, {1, 0}, {3, 0}, {4, 0}};
    for (int y = 2; y <= 6; ++y) {
        // Levels fall with the row: row 2 holds level 7 - 2 = 5 and row 6 holds level 1. Four
        // columns of five rows make 20 cards, and the single one below column 2 makes 21. Only the
        // first number of each pair is read.
        for (const auto& column : columns) expected.emplace_back(column.first, y, CardType::human, 7 - y);
    }
    expected.emplace_back(2, 7, CardType::human, 1);
    // The lists are compared element by element, so the expected cards must stand in sorted order
    // like those of CardsOnBoard.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(CardsOnBoard(), expected);
    // The highest level laid out is the 5 of row 2, and the record has to know it although no
    // merge made it.
    EXPECT_EQ(GameDatas::gameDataReso().humanMaxCardLevel, 5);
    EXPECT_EQ(GridSystem::Instance->CellObject(1, 4)->GetComponent<Resource>()->gridObject->movement, 1);
    EXPECT_FALSE(engine::json::Parse(game->Dump())->at("clouds").empty()) << "locks stay";
}

TEST_F(DeveloperShortcuts, TEntersTheNextEra) {
    ASSERT_EQ(GameDatas::gameDataReso().activeEra, Eras::ancientEra);
    // The six seconds let the move into the next era play out before the record is read.
    ASSERT_EQ(RunLines(*game, "key T\nwait 6"), "");
    EXPECT_EQ(GameDatas::gameDataReso().activeEra, Eras::classicEra);
}

TEST_F(DeveloperShortcuts, LAndSReadAndWriteTheSaveFile) {
    std::filesystem::remove(save());
    ASSERT_EQ(RunLines(*game, "key L"), "");
    EXPECT_TRUE(std::filesystem::exists(save())) << "loading without a file makes one";

    // First 77 exists only in memory, so finding it in the file proves that S wrote it. Then
    // memory is set to 3, so the 77 that returns can only come from the file.
    GameDatas::gameDataReso().sourceIndustry = 77;
    ASSERT_EQ(RunLines(*game, "key S"), "");
    EXPECT_EQ(engine::json::Parse(*ReadText(save()))->at("sourceIndustry").get<std::int64_t>(), 77);

    GameDatas::gameDataReso().sourceIndustry = 3;
    ASSERT_EQ(RunLines(*game, "key L"), "");
    EXPECT_EQ(GameDatas::gameDataReso().sourceIndustry, 77);
}

// The save on disk may be of another moment than the panel on screen: T entered an era whose move has
// not settled into the file yet, or the file was edited. L takes the panel along with the record.
TEST_F(DeveloperShortcuts, LWithThePanelOpenOffersWhatTheLoadedGameCanBuy) {
    ASSERT_EQ(RunLines(*game, "key F\nwait 3"), "");
    ASSERT_EQ(SkillOpener::Instance->Offer(), (std::vector<std::string>{"Hunting", "Farming", "Tools"}));

    // Replaces the file behind the running game while the panel still offers the first era's
    // technologies. L must renew the offer without the panel being closed and opened again.
    WriteText(save(), R"({"tutorialComplete":true,"activeEra":1,"sourceHuman":2})");
    ASSERT_EQ(RunLines(*game, "key L\nwait 1"), "");
    EXPECT_EQ(SkillOpener::Instance->Offer(),
              (std::vector<std::string>{"Pottery", "Craftsmanship", "Masonry"}));
    EXPECT_EQ(engine::json::Parse(game->Dump())->at("texts").at("era").get<std::string>(), "Classic Era");
    // The click shows that the renewed choices really can be bought, not just that their names
    // have changed.
    ASSERT_EQ(RunLines(*game, "click Pottery\nwait 2"), "");
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    EXPECT_EQ(GameDatas::gameDataReso().activeSkills.back(), "Pottery");
}

TEST_F(DeveloperShortcuts, LWithThePanelOpenClosesItWhenTheLoadedEraHasNothingLeft) {
    ASSERT_EQ(RunLines(*game, "key F\nwait 3"), "");
    ASSERT_EQ(GameStates::gameState, GameStatesEnum::upgrade);

    // The loaded record already owns the three technologies on offer and two more, so there is
    // nothing to put in the panel and the game must leave the upgrade state by itself.
    WriteText(save(), R"({"tutorialComplete":true,"sourceHuman":7,)"
                      R"("activeSkills":["seed","Hunting","Farming","Tools","Kinship","Carts"]})");
    ASSERT_EQ(RunLines(*game, "key L\nwait 2"), "");
    EXPECT_TRUE(SkillOpener::Instance->Offer().empty());
    EXPECT_FALSE(SkillOpener::Instance->PanelActive);
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    EXPECT_EQ(GameDatas::gameDataReso().sourceHuman, 7) << "the counters count from the loaded record";
}

TEST_F(DeveloperShortcuts, BAndNStartAndEndTheDamageTint) {
    // The tint's keys belong to its manager, wherever the scene puts it.
    if (DamageEffectManager::Instance == nullptr)
        game->world().CreateObject("DamageEffectManager").AddComponent<DamageEffectManager>();
    // No frame has passed since the manager may have been added, so its Instance must be set by
    // adding the component alone.
    ASSERT_NE(DamageEffectManager::Instance, nullptr);
    ASSERT_EQ(RunLines(*game, "key B"), "");
    EXPECT_TRUE(DamageEffectManager::Instance->effectActive);
    ASSERT_EQ(RunLines(*game, "key N"), "");
    EXPECT_FALSE(DamageEffectManager::Instance->effectActive);
}

}  // namespace
}  // namespace epochs::testing
