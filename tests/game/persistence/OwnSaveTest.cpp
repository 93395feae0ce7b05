// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/economy/EconomyScenario.hpp"
#include "game/model/Saturating.hpp"
#include "game/persistence/SaveFileLoader.hpp"
#include "game/persistence/SaveFolder.hpp"

namespace epochs::testing {
namespace {

// A game played up against every bound the loader knows writes a save the loader reads back as it
// stands: a save of the game's own is never mended, and so never kept aside as damaged.
class OwnSave : public EconomyScenario {
  protected:
    // The save on disk after the app quits, read as the next start reads it.
    SaveTextReport Relaunch() {
        game->Quit();
        const auto text = ReadText(folder.path() / "saveData.json");
        EXPECT_TRUE(text.has_value());
        GameDatasScriptable record;
        return LoadSaveText(text.value_or(""), record);
    }
};

TEST_F(OwnSave, CountersPlayedPastTheirBoundStopAtIt) {
    SetCounters(kMostCount - 2, kMostCount - 2, -kMostCount + 2);
    data().resourceCounter = kMostCount;
    data().roundsPlayed = kMostCount;
    Gain(CardType::food, 30);
    Gain(CardType::industry, 30);
    Gain(CardType::human, -30);
    game->Wait(3.0);
    sources().NextRound();
    GridSystem::EmptyGridControlAction.Raise(1);
    game->Wait(3.0);
    EXPECT_EQ(data().sourceIndustry, kMostCount);
    EXPECT_EQ(data().sourceHuman, -kMostCount);
    EXPECT_EQ(data().resourceCounter, kMostCount);
    EXPECT_EQ(data().roundsPlayed, kMostCount);
    const SaveTextReport report = Relaunch();
    EXPECT_EQ(report.result, SaveTextReport::Result::Loaded) << report.notes.front();
}

TEST_F(OwnSave, ATechnologyTakenAtTheLastThresholdIsKept) {
    data().activeUpgradeLevel = static_cast<int>(data().upgradeLevels.size()) - 1;
    OpenPanel();
    ASSERT_FALSE(Offer().empty());
    Buy(Offer().front());
    game->Wait(1.5);
    ASSERT_EQ(data().activeUpgradeLevel, static_cast<int>(data().upgradeLevels.size()));
    const SaveTextReport report = Relaunch();
    EXPECT_EQ(report.result, SaveTextReport::Result::Loaded) << report.notes.front();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "saveData.json"));
}

}  // namespace
}  // namespace epochs::testing
