// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/EconomyScenario.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillManager.hpp"

namespace epochs::testing {
namespace {

using SkillHand = EconomyScenario;
using Names = std::vector<std::string>;

// Drives the skill hand of a headless game through SkillManager, the UnlockSpear button and
// technology purchases, then compares the cards Hand() reports with the names recorded in
// activeSkills. The record holds technology names beside skill names, so a bought technology such
// as Hunting appears there without being a card. Tests that reopen a game send "focus lost",
// destroy the game and build another on the same folder, so the second one starts from what the
// first one saved.
TEST_F(SkillHand, AFreshGameHoldsTheSeed) {
    EXPECT_EQ(Hand(), (Names{"seed"}));
}

TEST_F(SkillHand, ASuccessorReplacesTheSkillBeforeIt) {
    struct Case {
        SkillName before;
        SkillName added;
    };
    const std::vector<Case> cases = {
        {SkillName::craft, SkillName::currency}, {SkillName::spear, SkillName::gunpower},
        {SkillName::wheel, SkillName::train},    {SkillName::seed, SkillName::fertilizer},
        {SkillName::train, SkillName::plane},    {SkillName::currency, SkillName::mechanization},
    };
    SkillManager& manager = *SkillManager::Instance;
    for (const Case& c : cases) {
        const std::string before(ToString(c.before));
        const std::string added(ToString(c.added));
        SCOPED_TRACE(added);
        // Pairs share skills: currency is added by the first pair and is the predecessor in the
        // last, and train plays both parts too. Emptying the record keeps one pair's result out of
        // the next.
        data().activeSkills.clear();
        manager.SkillAdd(c.before);
        manager.SkillAdd(c.added);
        const auto hand = Hand();
        // Looks for the two names instead of comparing the whole hand, so the check does not
        // depend on what else is in it.
        EXPECT_NE(std::find(hand.begin(), hand.end(), added), hand.end());
        EXPECT_EQ(std::find(hand.begin(), hand.end(), before), hand.end());
        EXPECT_TRUE(Holds(added));
        EXPECT_FALSE(Holds(before));
    }
}

TEST_F(SkillHand, SkillsWithoutAPredecessorReplaceNothing) {
    SkillManager& manager = *SkillManager::Instance;
    // Craft is added after religious yet expected before it below, so Hand() does not list cards
    // in the order they were gained.
    for (SkillName skill : {SkillName::spear, SkillName::wheel, SkillName::religious, SkillName::craft,
                            SkillName::radioresistance, SkillName::rocket}) {
        manager.SkillAdd(skill);
    }
    EXPECT_EQ(Hand(), (Names{"seed", "spear", "wheel", "craft", "religious", "radioresistance", "rocket"}));
}

TEST_F(SkillHand, MechanizationWithoutCurrencyLeavesTheCraftCard) {
    SkillManager::Instance->SkillAdd(SkillName::craft);
    // Mechanization replaces currency, and currency replaces craft, but the chain is not followed:
    // with no currency in the hand, nothing further back is taken.
    SkillManager::Instance->SkillAdd(SkillName::mechanization);
    EXPECT_EQ(Hand(), (Names{"seed", "craft", "mechanization"}));
    EXPECT_TRUE(Holds("craft"));
}

TEST_F(SkillHand, RemovingASkillNotHeldChangesNothing) {
    // A copy, so the comparison also catches a changed order or a lost duplicate, not just a
    // missing name.
    const auto held = data().activeSkills;
    SkillManager::Instance->SkillRemove(SkillName::plane);
    EXPECT_EQ(data().activeSkills, held);
    EXPECT_EQ(Hand(), (Names{"seed"}));
}

TEST_F(SkillHand, UnlockSpearGrantsTheSpearWithoutPaymentOrRecord) {
    // The third value is the human counter. It must still read 2 after the click, which shows that
    // the grant charged nothing.
    SetCounters(20, 5, 2);
    const int level = data().activeUpgradeLevel;
    Run("click UnlockSpear");
    EXPECT_EQ(Hand(), (Names{"seed", "spear"}));
    EXPECT_TRUE(Holds("spear"));
    EXPECT_EQ(data().activeUpgradeLevel, level);
    EXPECT_EQ(data().sourceHuman, 2);
    EXPECT_TRUE(AnalyticsSink::Recorded().empty());
    // The button shrinks over time after the press, so it is looked up once that has had time to
    // finish.
    game->Wait(0.45);
    EXPECT_EQ(world().Find("UnlockSpear"), nullptr) << "shrunk to nothing, the button is gone";
}

TEST_F(SkillHand, UnlockSpearWorksWhileThePanelIsOpen) {
    OpenPanel();
    Run("click UnlockSpear");
    EXPECT_TRUE(Holds("spear"));
    EXPECT_FALSE(Offer().empty()) << "the panel still waits for its choice";
}

TEST_F(SkillHand, TheFreeSpearShowsOnlyWhileItWouldGiveTheSpear) {
    ASSERT_NE(world().Find("UnlockSpear"), nullptr);
    Run("click UnlockSpear");
    // There is no wait between the clicks, so the second one arrives while the button is still
    // shrinking. The record is counted because a plain membership check would also pass with two
    // spears.
    Run("click UnlockSpear");
    EXPECT_EQ(std::count(data().activeSkills.begin(), data().activeSkills.end(), "spear"), 1)
        << "one press, one spear, even while the button shrinks away";
    game->Wait(0.5);
    EXPECT_EQ(world().Find("UnlockSpear"), nullptr) << "the spear is in the hand";
    SkillManager::Instance->SkillAdd(SkillName::gunpower);
    game->Frames(1);
    ASSERT_NE(world().Find("UnlockSpear"), nullptr) << "the gunpowder took the spear: the button gives again";
    // The earlier press shrank this button, so its return has to restore the full scale as well.
    EXPECT_EQ(world().Find("UnlockSpear")->localScale(), engine::Vec3::One());
    Run("click UnlockSpear");
    // Replacement works in one direction: gunpowder takes the spear as it arrives, but a spear
    // granted afterwards leaves the gunpowder in place.
    EXPECT_EQ(Hand(), (Names{"seed", "spear", "gunpower"}));
}

TEST_F(SkillHand, AGameReopenedWithTheSpearShowsNoFreeSpear) {
    Run("click UnlockSpear");
    game->Wait(0.5);
    Run("focus lost");
    // Destroyed before the next game is built. A plain assignment would construct the second game
    // while the first still existed, with both sharing statics such as SkillManager::Instance.
    game.reset();
    game = std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
    game->Wait(2.2);
    EXPECT_EQ(world().Find("UnlockSpear"), nullptr);
}

TEST_F(SkillHand, TheSpearTakenBothWaysIsHeldOnceSoTheGunpowderGivesTheFreeSpearBack) {
    // The free spear is offered only while the spear is not held, so the second spear is the
    // technology's, bought while the panel still offers it.
    OfferFirst("Hunting");
    Run("click UnlockSpear");
    Buy("Hunting");
    EXPECT_EQ(std::count(data().activeSkills.begin(), data().activeSkills.end(), "spear"), 1);
    EXPECT_TRUE(Holds("Hunting"));
    // Lets the panel finish closing and drop its buttons before the next offer is arranged.
    game->Wait(1.3);
    CloseHint();
    OfferFirst("Gunpowder");
    Buy("Gunpowder");
    EXPECT_EQ(Hand(), (Names{"seed", "gunpower"}));
    EXPECT_FALSE(Holds("spear")) << "the hand and the record agree: the spear went into the gunpowder";
    game->Frames(1);
    ASSERT_NE(world().Find("UnlockSpear"), nullptr) << "the free spear is offered again, as after one spear";
    game->Wait(1.3);
    CloseHint();
    Run("focus lost");
    game.reset();
    game = std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
    game->Wait(2.2);
    EXPECT_EQ(Hand(), (Names{"seed", "gunpower"})) << "the hand comes back as it was left";
    EXPECT_NE(world().Find("UnlockSpear"), nullptr);
}

TEST_F(SkillHand, ASaveHoldingTheSpearTwiceLoadsWithItOnce) {
    // What the free spear and the spear's technology together wrote before a skill was held once.
    data().activeSkills = {"seed", "spear", "Hunting", "spear"};
    // Writes the doubled record as it stands, so removing the duplicate is left to the load.
    Run("focus lost");
    game.reset();
    game = std::make_unique<headless::HeadlessGame>(headless::HeadlessGame::Options{7, folder.path(), 60});
    game->Wait(2.2);
    // The first spear keeps its place and the later one is dropped: seed, spear, Hunting, spear
    // becomes seed, spear, Hunting.
    EXPECT_EQ(data().activeSkills, (Names{"seed", "spear", "Hunting"}));
    EXPECT_EQ(Hand(), (Names{"seed", "spear"}));
    SkillManager::Instance->SkillAdd(SkillName::gunpower);
    game->Frames(1);
    EXPECT_EQ(Hand(), (Names{"seed", "gunpower"}));
    EXPECT_NE(world().Find("UnlockSpear"), nullptr)
        << "the gunpowder took the one spear: the button gives again";
}

TEST_F(SkillHand, ThePanelClosesAFifthOfASecondAfterAPurchaseAndTheBarFollows) {
    OpenPanel();
    Buy("Farming");
    // Read at 0.1 s and again at 0.15 s after the purchase: the animator is still open at the
    // first reading and closing at the second.
    game->Wait(0.1);
    EXPECT_EQ(sources().newTechAnimator->currentState(), "NewTechOpen");
    game->Wait(0.05);
    EXPECT_EQ(sources().newTechAnimator->currentState(), "NewTechClose");
    // One technology bought out of the five in the first era gives 1 / 5 = 0.2.
    EXPECT_FLOAT_EQ(static_cast<float>(Dump().at("eraProgress").get<double>()), 0.2f);
}

TEST_F(SkillHand, CardsShowTheirPriceLessTheReductionOnce) {
    data().skillCostReduce = 2;
    SkillManager::Instance->SkillAdd(SkillName::craft);
    // Taking the card out and adding it again brings it into play twice. The reduction must be
    // taken from baseValue each time, not from the current value: a base of 10 gives 8 on both
    // occasions, never 6.
    SkillManager::Instance->SkillRemove(SkillName::craft);
    SkillManager::Instance->SkillAdd(SkillName::craft);
    for (SkillCard* card : SkillCard::InPlay()) {
        if (card->skillName == SkillName::craft) {
            EXPECT_EQ(card->skillValue, card->baseValue - 2) << "shown twice, lowered once";
            EXPECT_EQ(card->valueText->text, std::to_string(card->baseValue - 2));
        }
    }
}

}  // namespace
}  // namespace epochs::testing
