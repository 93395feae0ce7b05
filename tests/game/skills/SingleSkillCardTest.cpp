// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "game/skills/SingleSkillCards.hpp"
#include "game/skills/SkillScenario.hpp"

namespace epochs::testing {
namespace {

// Exercises the single-skill card components directly, without the hand or any pointer input. A
// test lays out counters and cards, creates a component on an object of its own, moves that object
// over a cell and calls SkillActive as a release would. It then checks the target, the industry
// paid and the return to the resting place. The counters have to be brought to their final values
// with Count before they are read.
class SingleSkillCards : public SkillScenario {
  protected:
    static constexpr engine::Vec3 kHome{0.0f, -3.62f, 0.0f};

    // A card object of the hand carrying one single-skill component, resting at kHome.
    template <typename Skill>
    Skill& MakeCard() {
        // The object is put in its place before the component is added, and one frame runs before
        // the card is used, so the component starts with the object already at kHome.
        engine::GameObject& object = world().CreateObject("SingleSkill");
        object.setPosition(kHome);
        Skill& skill = object.AddComponent<Skill>();
        game->Frames(1);
        return skill;
    }

    // Carries the card over a cell and lets go, as its release event would.
    void UseOn(SingleSkillCard& card, int x, int y) {
        card.gameObject().setPosition(GridSystem::GridPosCalculator(x, y));
        card.SkillActive();
        // Checked with no frame in between: the return happens inside SkillActive, whether or not
        // the card found a target.
        EXPECT_EQ(card.gameObject().position(), kHome) << "the card springs back";
    }

    // Gives the industry spent since `before`, the amount the test set; 0 means the use was free.
    int Paid(int before) {
        Count();
        return before - data().sourceIndustry;
    }
};

// The components are built as plain values, attached to no object, so these are the costs they
// hold before anything in the game can change them.
TEST_F(SingleSkillCards, TheirCostsAsConstructed) {
    EXPECT_EQ(SeedSkill().seedValue, 2);
    EXPECT_EQ(SpearSkill().skillValue, 4);
    EXPECT_EQ(WheelSkill().skillValue, 3);
    EXPECT_EQ(CraftSkill().skillValue, 3);
    EXPECT_EQ(ReligiousSkill().skillValue, 30);
}

TEST_F(SingleSkillCards, TheSeedWithTooLittleIndustrySignalsAndSpringsBack) {
    // One short of the seed's cost of 2.
    SetCounters(20, 1, 0);
    SeedSkill& seed = MakeCard<SeedSkill>();
    UseOn(seed, 2, 2);
    EXPECT_TRUE(sources().industryImageAnimator->IsPlaying("insufficientSource"));
    EXPECT_EQ(CardAt(2, 2), nullptr);
    EXPECT_EQ(Paid(1), 0);
}

TEST_F(SingleSkillCards, EachActsOnItsOwnTargetWithoutSoundOrReport) {
    SetCounters(20, 100, 0);
    // Leaves room above level 1, so the cap cannot stop the craft from raising the human card to
    // 2.
    data().humanMaxCardLevel = 5;
    Place(1, 1, CardType::beast);
    Place(2, 2, CardType::human, 1);
    Place(3, 3, CardType::food, 1);
    Settle();
    const int sounds = Sounds("Button");

    UseOn(MakeCard<SeedSkill>(), 0, 0);
    UseOn(MakeCard<SpearSkill>(), 1, 1);
    UseOn(MakeCard<CraftSkill>(), 2, 2);
    UseOn(MakeCard<ReligiousSkill>(), 4, 4);
    game->Wait(1.2);
    Count();
    ASSERT_NE(CardAt(0, 0), nullptr);
    EXPECT_EQ(CardAt(0, 0)->cardType, CardType::food);
    EXPECT_EQ(CardAt(1, 1), nullptr) << "the beast is gone";
    EXPECT_EQ(CardAt(2, 2)->cardLevel, 2);
    ASSERT_NE(CardAt(4, 4), nullptr);
    EXPECT_EQ(CardAt(4, 4)->cardType, CardType::wonders);
    // The beast hit by the spear brings 2 food: 20 + 2.
    EXPECT_EQ(data().sourceFood, 22);
    EXPECT_EQ(data().sourceIndustry, 100 - 2 - 4 - 3 - 30);
    EXPECT_EQ(Sounds("Button"), sounds);
    EXPECT_EQ(SkillUsedReports(), 0);
}

// The movement is set to 3, not added to, yet the second use is charged like the first: 3 + 3 = 6.
TEST_F(SingleSkillCards, TheWheelGivesThreeCellsEvenToACardThatHasThem) {
    SetCounters(20, 100, 0);
    Place(3, 3, CardType::food);
    Settle();
    WheelSkill& wheel = MakeCard<WheelSkill>();
    UseOn(wheel, 3, 3);
    EXPECT_EQ(CardAt(3, 3)->movement, 3);
    UseOn(wheel, 3, 3);
    EXPECT_EQ(CardAt(3, 3)->movement, 3);
    EXPECT_EQ(Paid(100), 6);
}

TEST_F(SingleSkillCards, TheCraftActsOnLevelOneOnly) {
    SetCounters(20, 100, 0);
    // With the cap at 5, the level 2 card could still rise, so it is the card's level that makes
    // the craft refuse it. The wonder and the empty cell are refused as well, and none of the
    // three uses costs anything.
    data().foodMaxCardLevel = 5;
    Place(1, 4, CardType::food, 2);
    Place(2, 4, CardType::wonders);
    Settle();
    CraftSkill& craft = MakeCard<CraftSkill>();
    UseOn(craft, 1, 4);
    UseOn(craft, 2, 4);
    UseOn(craft, 5, 5);
    Settle();
    EXPECT_EQ(CardAt(1, 4)->cardLevel, 2);
    EXPECT_EQ(Paid(100), 0);
}

TEST_F(SingleSkillCards, OffTheBoardNothingHappensNotEvenTheShortageSignal) {
    // With no industry at all the seed could not be paid for, so the missing signal shows that the
    // place is checked before the cost.
    SetCounters(20, 0, 0);
    SeedSkill& seed = MakeCard<SeedSkill>();
    seed.gameObject().setPosition({0.0f, -3.2f, 0.0f});
    seed.SkillActive();
    EXPECT_EQ(seed.gameObject().position(), kHome);
    EXPECT_FALSE(sources().industryImageAnimator->IsPlaying("insufficientSource"));
    EXPECT_EQ(CardCount(), 0);
}

}  // namespace
}  // namespace epochs::testing
