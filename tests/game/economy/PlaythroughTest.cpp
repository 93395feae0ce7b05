// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "game/economy/EconomyScenario.hpp"

namespace epochs::testing {
namespace {

// A whole game through the driver: the first move on the starting layout, then every technology the
// panel offers, first offer first, with human points brought in as merges bring them, up to the win
// panel; then the restart.
class Playthrough : public EconomyScenario {
  protected:
    void SetUp() override {
        WriteLessonDone(folder.path());
        game =
            std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{11, folder.path(), 60});
        game->Wait(2.1);
    }

    // Moves the first card that has an empty cell to its right.
    void FirstMove() {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            // Stops one column short, because the cell to the right is read as well.
            for (int x = 0; x + 1 < GridSystem::kColumns; ++x) {
                if (CardAt(x, y) != nullptr && CardAt(x + 1, y) == nullptr) {
                    Run("drag " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(x + 1) +
                        " " + std::to_string(y));
                    return;
                }
            }
        }
        FAIL() << "the starting layout leaves no move";
    }
};

TEST_F(Playthrough, FromTheFirstMoveToTheWinPanelAndANewGame) {
    ASSERT_EQ(CardCount(), 9);
    Settle();
    const int food = data().sourceFood;
    FirstMove();
    game->Wait(0.3);
    EXPECT_EQ(data().sourceFood, food - 1) << "the move was a round";

    int bought = 0;
    // The limit on turns makes a stuck game fail at the check for the win panel instead of running
    // for ever.
    for (int turn = 0; turn < 400 && !PanelShown("WinPanel"); ++turn) {
        if (PanelShown("EraBanner")) {
            Run("click EraBanner");
        } else if (HintShown()) {
            CloseHint();
        } else if (!Offer().empty()) {
            Buy(Offer().front());
            ++bought;
            // Longer than the one second between an era's last purchase and the next era, so its
            // banner is up by the next turn.
            game->Wait(1.3);
        } else if (GameStates::gameState == GameStatesEnum::game && !sources().newTechWait) {
            Gain(CardType::human, std::max(0, Threshold() - data().sourceHuman));
            game->Wait(0.2);
        } else {
            game->Wait(0.2);
        }
    }
    ASSERT_TRUE(PanelShown("WinPanel"));
    EXPECT_EQ(bought, 44);
    EXPECT_EQ(data().activeUpgradeLevel, 44);
    EXPECT_EQ(data().activeEra, Eras::modernEra);
    EXPECT_EQ(Text("era"), "Modern Era");
    // The shown level is one above the number of technologies taken, so a new game reads 1 and
    // this one 45.
    EXPECT_EQ(Text("level"), "45");
    // Works out at two records for each of the 44 purchases.
    EXPECT_EQ(AnalyticsSink::Recorded().size(), 88u);
    EXPECT_EQ(Hand(), (std::vector<std::string>{"fertilizer", "plane", "mechanization", "religious",
                                                "radioresistance", "rocket"}))
        << "each chain ends in its last skill; the electricity took the gunpowder";
    EXPECT_EQ(data().foodMaxCardLevel, 8);
    EXPECT_EQ(data().defaultMovement, 2);
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);

    Run("click Restart");
    game->Wait(1.0);
    EXPECT_EQ(data().activeUpgradeLevel, 0);
    EXPECT_EQ(data().activeEra, Eras::ancientEra);
    EXPECT_EQ(CardCount(), 9);
    EXPECT_FALSE(PanelShown("WinPanel"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
}

}  // namespace
}  // namespace epochs::testing
