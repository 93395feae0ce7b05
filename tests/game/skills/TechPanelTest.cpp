// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/EconomyScenario.hpp"

namespace epochs::testing {
namespace {

using TechPanel = EconomyScenario;
using Names = std::vector<std::string>;

// Checks what the technology panel offers, what a purchase costs and when the panel hides or opens
// again. The offer is the first three names of the current era's list that activeSkills does not
// hold, so tests stage progress by writing that list directly. A purchase starts timed steps: the
// closing animation at 0.15 s, then the removal of the buttons about a second after the press.
// That is why tests wait 1.3 s between a purchase and the next opening, except where the overlap
// itself is tested.
TEST_F(TechPanel, OffersTheFirstThreeNotBoughtInListOrder) {
    EXPECT_TRUE(Offer().empty());
    EXPECT_FALSE(PanelShown("TechPanel")) << "the scene starts with no technology shown";
    OpenPanel();
    EXPECT_EQ(Offer(), (Names{"Hunting", "Farming", "Tools"}));
    Buy("Farming");
    EXPECT_TRUE(Offer().empty()) << "the panel takes no second choice";
    game->Wait(1.3);
    OpenPanel();
    // Farming drops out and Kinship, the fourth in the list, fills the third place.
    EXPECT_EQ(Offer(), (Names{"Hunting", "Tools", "Kinship"}));
    // Five technologies in the first era less the one bought.
    EXPECT_EQ(SkillOpener::Instance->ActiveEraSkillsCount(), 4);
}

TEST_F(TechPanel, ThePanelHidesOneAndAHalfBeatsAfterAPurchase) {
    OpenPanel();
    Buy("Farming");
    game->Wait(0.1);
    EXPECT_TRUE(PanelShown("TechPanel"));
    // Now 0.2 s after the purchase: the panel no longer counts as shown, though its buttons still
    // exist. They are gone at the last reading, 1.2 s after it.
    game->Wait(0.1);
    EXPECT_FALSE(PanelShown("TechPanel")) << "the closing animation starts 0.15 s after the press";
    EXPECT_NE(world().Find("Tools"), nullptr) << "its buttons stay until the hiding";
    game->Wait(1.0);
    EXPECT_EQ(world().Find("Tools"), nullptr);
    EXPECT_EQ(world().Find("Hunting"), nullptr);
}

TEST_F(TechPanel, AReopeningOneSecondAfterAPurchaseKeepsItsButtons) {
    data().upgradeLevels[0] = 3;
    data().upgradeLevels[1] = 4;
    // Seven points less the first threshold of 3 leave 4, which meets the second threshold at once
    // and makes a new opening due while the old hiding is still pending.
    SetCounters(30, 0, 7);
    OpenPanel();
    const double boughtAt = world().time();
    Buy("Farming");  // 4 points left: the next threshold is already reached
    // Subtracts whatever game time Buy() used, so the wait ends 0.9 s after the moment stored in
    // boughtAt.
    game->Wait(0.9 - (world().time() - boughtAt));
    Gain(CardType::human, 1);  // its count ends one second after the purchase
    // Steps single frames so the loop stops on the frame the offer appears. A longer wait would
    // blur the time compared below.
    for (int frame = 0; frame < 30 && Offer().empty(); ++frame) game->Frames(1);
    ASSERT_EQ(Offer(), (Names{"Hunting", "Tools", "Kinship"}));
    EXPECT_NEAR(world().time() - boughtAt, 1.0, 0.05);
    // Runs well past the moment the first purchase would have hidden the panel. A hiding left
    // pending would have removed the new buttons by now.
    game->Wait(1.0);
    EXPECT_EQ(Offer(), (Names{"Hunting", "Tools", "Kinship"})) << "the pending hiding was cancelled";
    EXPECT_NE(world().Find("Kinship"), nullptr);
}

TEST_F(TechPanel, TwoButtonsPressedInOnePanelBuyOnlyTheFirst) {
    SetCounters(30, 0, 0);
    OpenPanel();
    // Read after OpenPanel(), so anything the opening does to the counter stays out of the sum.
    const int human = data().sourceHuman;
    Buy("Tools");
    Buy("Hunting");
    game->Wait(0.2);
    EXPECT_TRUE(Holds("Tools"));
    EXPECT_FALSE(Holds("Hunting"));
    EXPECT_EQ(data().activeUpgradeLevel, 1);
    // The price is the threshold of the current step, whichever technology is picked, and it is
    // paid once.
    EXPECT_EQ(data().sourceHuman, human - data().upgradeLevels[0]);
    EXPECT_EQ(AnalyticsSink::Recorded().size(), 2u) << "one purchase reported";
    EXPECT_EQ(Played("Button"), 1u);
}

TEST_F(TechPanel, TwoLeftAreBothOfferedAndArmNothingOneLeftArmsTheEra) {
    data().activeSkills = {"seed", "Hunting", "Farming", "Tools"};
    OpenPanel();
    EXPECT_EQ(Offer(), (Names{"Kinship", "Carts"}));
    EXPECT_FALSE(data().eraComplete);
    Buy("Kinship");
    game->Wait(1.3);
    OpenPanel();
    EXPECT_EQ(Offer(), (Names{"Carts"}));
    // Opening the panel with a single technology left sets eraComplete, before that technology is
    // bought.
    EXPECT_TRUE(data().eraComplete);
}

TEST_F(TechPanel, ABoughtTechnologyIsNeverOfferedAgainEvenAfterAReload) {
    OpenPanel();
    Buy("Hunting");
    game->Wait(1.3);
    Run("focus lost");
    game.reset();
    game = std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
    game->Wait(2.1);
    // The new game has its own ResourceSystem and board. Stopping the beasts and emptying the
    // board keeps them out of the opening that follows.
    ResourceSystem::Instance->beastRate = 0.0f;
    ClearBoard();
    game->Wait(1.0);
    OpenPanel();
    EXPECT_EQ(Offer(), (Names{"Farming", "Tools", "Kinship"}));
}

// A purchase whose effect comes a second later is not cut short by the next opening: the panel opens
// again only once the effect has been applied.
TEST_F(TechPanel, TheNextOpeningWaitsForTheDelayedEffectOfAPurchase) {
    data().activeEra = Eras::medievalEra;
    data().activeSkills = {"seed", "Irrigation"};
    data().foodMaxCardLevel = 4;
    data().upgradeLevels[0] = 3;
    data().upgradeLevels[1] = 3;
    // Nine points less 3 leave 6, already over the next threshold of 3. Only the delayed effect
    // can hold the next opening back.
    SetCounters(30, 0, 9);
    Place(0, 0, CardType::food, 1);
    Settle();
    OpenPanel();
    const double boughtAt = world().time();
    Buy("CropRotation");
    Gain(CardType::human, 0);  // points for the next threshold are there at once
    game->Wait(0.5);
    EXPECT_FALSE(PanelShown("TechPanel"));
    // The frame limit keeps a panel that never opens from hanging the test; the check after the
    // loop then reports it.
    for (int frame = 0; frame < 120 && !PanelShown("TechPanel"); ++frame) game->Frames(1);
    EXPECT_TRUE(PanelShown("TechPanel"));
    EXPECT_GE(world().time() - boughtAt, 1.0);
    game->Wait(0.5);
    ASSERT_NE(CardAt(0, 0), nullptr);
    // The card was placed at level 1, and the effect lifts it to one above the technology's own
    // level.
    EXPECT_EQ(CardAt(0, 0)->cardLevel, TechnologyLevel("CropRotation") + 1);
    EXPECT_EQ(data().minFoodResoLvl, TechnologyLevel("CropRotation") + 1);
    game->Wait(2.0);
    EXPECT_TRUE(PanelShown("TechPanel")) << "the effect's own second hiding does not close the new offer";
    EXPECT_FALSE(Offer().empty());
}

TEST_F(TechPanel, SkillActiveControlComparesNamesExactly) {
    data().activeSkills = {"craft"};
    EXPECT_TRUE(SkillOpener::SkillActiveControl("craft"));
    EXPECT_FALSE(SkillOpener::SkillActiveControl("Craft"));
}

TEST_F(TechPanel, AShortOfferStandsInTheMiddleWithNoEmptyPlaces) {
    const std::vector<std::pair<Names, Names>> cases{
        {{"seed"}, {"Hunting", "Farming", "Tools"}},
        {{"seed", "Hunting", "Farming", "Tools"}, {"Kinship", "Carts"}},
        {{"seed", "Hunting", "Farming", "Tools", "Kinship"}, {"Carts"}},
    };
    for (const auto& [held, offered] : cases) {
        data().activeSkills = held;
        // An opening with one technology left sets this flag, so it is cleared to start each case
        // from an unfinished era.
        data().eraComplete = false;
        OpenPanel();
        ASSERT_EQ(Offer(), offered);
        float sum = 0.0f;
        // Higher than any slot, so the first name passes the top-down check.
        float previous = 1e9f;
        for (const std::string& name : offered) {
            const float y = world().Find(name)->localPosition().y;
            EXPECT_LT(y, previous) << name << ": the offers stand in list order, top down";
            previous = y;
            sum += y;
        }
        const auto& slots = SkillOpener::Instance->offerSlots;
        const float middle = (slots.front().y + slots.back().y) * 0.5f;
        // The average height of the offers must match the midpoint between the first and last
        // slots. With slots at 2, 0 and -2, two offers could stand at 1 and -1, and a single one
        // at 0.
        EXPECT_NEAR(sum / static_cast<float>(offered.size()), middle, 1e-4f) << offered.size() << " offered";
        Buy(offered.front());
        game->Wait(1.3);
        CloseHint();
    }
    EXPECT_TRUE(world().FindAll("OfferSlot", true).empty()) << "no empty frames stand in for missing offers";
}

}  // namespace
}  // namespace epochs::testing

namespace epochs::testing {
namespace {

// With the panel up, the human counter reads as it will once a technology is taken: the points left
// over and the threshold after this one; below a threshold it reads points and threshold as always.
TEST_F(TechPanel, WhileThePanelIsUpTheHumanCounterShowsWhatIsLeftTowardsTheNextThreshold) {
    data().upgradeLevels[0] = 4;
    data().upgradeLevels[1] = 9;
    data().upgradeLevels[2] = 12;
    SetCounters(30, 0, 3);
    EXPECT_EQ(Text("human"), "3/4");
    // 3 + 3 = 6 points reach the threshold of 4. The counter then shows 6 - 4 = 2 against the
    // following threshold, 9.
    Gain(CardType::human, 3);  // the "6/4" once seen
    for (int frame = 0; frame < 600 && !PanelShown("TechPanel"); ++frame) game->Frames(1);
    ASSERT_TRUE(PanelShown("TechPanel"));
    EXPECT_EQ(Text("human"), "2/9");
    Buy("Farming");
    game->Wait(1.5);
    EXPECT_FALSE(PanelShown("TechPanel"));
    EXPECT_EQ(Text("human"), "2/9") << "the same figures once it is taken";

    // Points past the next threshold too: the figures say that the next technology is earned already.
    Gain(CardType::human, 18);
    for (int frame = 0; frame < 900 && !PanelShown("TechPanel"); ++frame) game->Frames(1);
    ASSERT_TRUE(PanelShown("TechPanel"));
    // 2 + 18 = 20 points, less the threshold of 9, leave 11 against the third threshold, 12.
    EXPECT_EQ(Text("human"), "11/12");
    Buy("Tools");
    game->Wait(0.5);
    EXPECT_EQ(Text("human"), "11/12");
}

}  // namespace
}  // namespace epochs::testing
