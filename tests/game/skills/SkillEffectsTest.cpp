// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/Channel.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/rules/SkillRules.hpp"
#include "game/skills/SkillScenario.hpp"

namespace epochs::testing {
namespace {

using SkillEffects = SkillScenario;

// Drops skills on prepared cells and checks what becomes of the card, the counters, the sounds and
// the reports. A table covers skills on targets they accept and refuse, and the tests after it
// take up level caps, overlapping payments, beasts, movement and the glow. The usual order is
// SetCounters, Hold, Place and Settle, then a "drag-hand" script. Payments count down over time,
// so Count has to run before a final counter value is read. Laid describes the card that is put on
// the target cell beforehand.
struct Laid {
    CardType kind;
    int level = 1;
};

// One row of the table. Fields are filled in order, so a row that needs a late one spells out
// those before it: std::nullopt, -1, -1, 2 means an empty cell afterwards, level and movement not
// looked at, and 2 food gained.
struct EffectCase {
    const char* label;
    SkillName skill;
    std::optional<Laid> onTarget;  // empty: the target cell is empty
    // The row says only whether the price is taken; the amount is read from the card when the case
    // runs.
    bool pays;
    std::optional<CardType> kindAfter;  // empty: the cell is empty afterwards
    int levelAfter = -1;                // -1: not looked at
    // Follows the same -1 rule as levelAfter. The rows that set it expect 2 for the wheel, 3 for
    // the train and 20 for the plane.
    int movementAfter = -1;
    // Added to the starting food. The default 0 is checked as well, so a refused skill that still
    // hands out food fails its row.
    int foodGain = 0;
    int humanGain = 0;
};

// Each skill on a target it acts on and on one it refuses. Every cap is 5 so that only the skills'
// own levels decide.
const std::vector<EffectCase>& Cases() {
    using enum CardType;
    using S = SkillName;
    // Built on the first call and kept, so the returned reference stays valid. Refusal rows name
    // the kind that was laid, and often its level, so a skill that declines payment but still
    // changes the card is caught.
    static const std::vector<EffectCase> cases = {
        {"seed plants food", S::seed, std::nullopt, true, food, 1},
        {"seed refuses a card", S::seed, Laid{human}, false, human, 1},
        {"fertilizer grows level 3 food", S::fertilizer, std::nullopt, true, food, 3},
        {"fertilizer refuses a card", S::fertilizer, Laid{industry}, false, industry, 1},
        {"religious builds a wonder", S::religious, std::nullopt, true, wonders},
        {"religious refuses a card", S::religious, Laid{food}, false, food},
        {"rocket sets up a rocket", S::rocket, std::nullopt, true, rocketCard},
        {"rocket refuses a beast", S::rocket, Laid{beast}, false, beast},
        {"spear takes a beast for 2 food", S::spear, Laid{beast}, true, std::nullopt, -1, -1, 2},
        {"spear refuses an empty cell", S::spear, std::nullopt, false, std::nullopt},
        {"spear refuses a resource card", S::spear, Laid{food}, false, food},
        {"gunpowder takes the beast for 2 food", S::gunpower, Laid{beast}, true, std::nullopt, -1, -1, 2},
        {"gunpowder refuses a card", S::gunpower, Laid{human}, false, human},
        {"radioresistance clears a war block for 5 human", S::radioresistance, Laid{warBlock}, true,
         std::nullopt, -1, -1, 0, 5},
        {"radioresistance refuses a beast", S::radioresistance, Laid{beast}, false, beast},
        {"wheel gives 2 cells", S::wheel, Laid{food}, true, food, 1, 2},
        {"wheel refuses an empty cell", S::wheel, std::nullopt, false, std::nullopt},
        {"train gives 3 cells", S::train, Laid{industry}, true, industry, 1, 3},
        {"plane gives 20 cells", S::plane, Laid{human}, true, human, 1, 20},
        {"craft raises level 1 to 2", S::craft, Laid{human, 1}, true, human, 2},
        {"craft refuses level 2", S::craft, Laid{human, 2}, false, human, 2},
        {"craft refuses a wonder", S::craft, Laid{wonders}, false, wonders},
        {"currency raises level 2 to 3", S::currency, Laid{food, 2}, true, food, 3},
        {"currency raises level 1 to 3", S::currency, Laid{industry, 1}, true, industry, 3},
        {"currency refuses level 3", S::currency, Laid{food, 3}, false, food, 3},
        {"currency refuses a wonder", S::currency, Laid{wonders}, false, wonders},
        {"mechanization raises level 3 to 4", S::mechanization, Laid{human, 3}, true, human, 4},
        {"mechanization refuses level 4", S::mechanization, Laid{human, 4}, false, human, 4},
        {"mechanization refuses a war block", S::mechanization, Laid{warBlock}, false, warBlock},
    };
    return cases;
}

TEST_F(SkillEffects, EverySkillActsOnItsTargetsAndPaysOnlyWhenItActs) {
    // Has to cover the dearest skill in the table, or a row that expects an effect would be
    // refused for lack of industry.
    constexpr int kIndustry = 200;
    constexpr int kFood = 20;
    // The war block's human points would open the technology panel, which stops the hand.
    for (int& threshold : data().upgradeLevels) threshold = 1000;
    for (const EffectCase& c : Cases()) {
        SCOPED_TRACE(c.label);
        // The rows share one fixture, so the card left by the previous row has to be gone before
        // the next one is laid.
        ClearBoard();
        Settle();
        data().foodMaxCardLevel = data().industryMaxCardLevel = data().humanMaxCardLevel = 5;
        // Starts each row from the same amounts; otherwise the gains and prices of earlier rows
        // would add up.
        SetCounters(kFood, kIndustry, 0);
        Hold(c.skill);
        if (c.onTarget) Place(2, 3, c.onTarget->kind, c.onTarget->level);
        Settle();
        const int cost = Card(c.skill).skillValue;
        // Sounds and reports keep adding up over the rows, so each row compares with the counts
        // just before its own drag.
        const int sounds = Sounds("Button");
        const int reports = SkillUsedReports();

        Run("drag-hand " + std::string(ToString(c.skill)) + " 2 3");
        EXPECT_EQ(Sounds("Button"), sounds + 2) << "the press's and the use's, whether or not it acts";
        EXPECT_EQ(SkillUsedReports(), reports + 1) << "reported whether or not it acts";
        game->Wait(1.2);  // a beast or war block is gone a second after it is taken
        // Lets the counters reach their final values. Read too early, the industry could still lie
        // between 200 and 200 minus the price.
        Count();
        EXPECT_EQ(data().sourceIndustry, kIndustry - (c.pays ? cost : 0));
        EXPECT_EQ(data().sourceFood, kFood + c.foodGain);
        EXPECT_EQ(data().sourceHuman, c.humanGain);
        const GridObj* after = CardAt(2, 3);
        // The lines below dereference both after and kindAfter, so a mismatch has to stop the test
        // here. An ASSERT leaves the whole test, so the remaining rows do not run after such a
        // failure.
        ASSERT_EQ(after != nullptr, c.kindAfter.has_value());
        // Reached when an empty cell was expected and found, which leaves no card to inspect.
        if (after == nullptr) continue;
        EXPECT_EQ(after->cardType, *c.kindAfter);
        if (c.levelAfter >= 0) {
            EXPECT_EQ(after->cardLevel, c.levelAfter);
        }
        if (c.movementAfter >= 0) {
            EXPECT_EQ(after->movement, c.movementAfter);
        }
    }
}

TEST_F(SkillEffects, FertilizerAndMechanizationStopAtTheFoodCap) {
    data().foodMaxCardLevel = 2;
    SetCounters(20, 200, 0);
    Hold(SkillName::fertilizer);
    Hold(SkillName::mechanization);
    // Level 1 is below the cap of 2, so the card is still a valid target for mechanization.
    Place(4, 4, CardType::food, 1);
    Settle();
    // Fertilizer would plant level 3 and mechanization would raise to level 4. The cap lowers both
    // results to 2, one on a newly planted card and one on a card already lying there.
    Run("drag-hand fertilizer 1 1");
    Run("drag-hand mechanization 4 4");
    Settle();
    ASSERT_NE(CardAt(1, 1), nullptr);
    EXPECT_EQ(CardAt(1, 1)->cardLevel, 2);
    ASSERT_NE(CardAt(4, 4), nullptr);
    EXPECT_EQ(CardAt(4, 4)->cardLevel, 2);
}

// A card already at what its cap allows is no target: the skill is not accepted, not paid for, and its
// hint leaves the card dark, while a card the skill can still raise lights and pays.
TEST_F(SkillEffects, ALevelUpOnACardAtItsCapIsNoTarget) {
    struct Case {
        SkillName skill;
        int cap;
        int level;
        // True when the smaller of the cap and the skill's level is above the card's level.
        // Currency reaches 3: with cap 2 a level 1 card can go to 2, but a level 2 card gains
        // nothing.
        bool acts;
    };
    const std::vector<Case> cases = {
        {SkillName::currency, 2, 2, false}, {SkillName::currency, 2, 1, true},
        {SkillName::currency, 3, 2, true},  {SkillName::mechanization, 3, 3, false},
        {SkillName::craft, 1, 1, false},    {SkillName::mechanization, 4, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.skill)) + " cap " + std::to_string(c.cap) + " level " +
                     std::to_string(c.level));
        ClearBoard();
        Settle();
        data().foodMaxCardLevel = data().industryMaxCardLevel = data().humanMaxCardLevel = c.cap;
        SetCounters(20, 100, 0);
        Hold(c.skill);
        Place(2, 3, CardType::industry, c.level);
        Settle();
        const int cost = Card(c.skill).skillValue;
        const std::string name(ToString(c.skill));
        // Pressing and releasing in place reads the hint without using the skill, so the board and
        // the industry are unchanged for the drag that follows.
        Run("press-hand " + name + "\nframes 1");
        EXPECT_EQ(!Hints().empty(), c.acts) << "the hint lights only a card the skill would raise";
        Run("release\nframes 1");
        Run("drag-hand " + name + " 2 3");
        Count();
        EXPECT_EQ(data().sourceIndustry, 100 - (c.acts ? cost : 0));
        ASSERT_NE(CardAt(2, 3), nullptr);
        // Mechanization with cap 4 on level 3 gives min(4, 4) = 4, and currency with cap 2 on
        // level 1 gives min(2, 3) = 2. A refused card keeps the level it was laid with.
        EXPECT_EQ(CardAt(2, 3)->cardLevel, c.acts ? std::min(c.cap, rules::RuleOf(c.skill).level) : c.level);
    }
}

// The case: industry for one craft and most of a second (10 and two crafts at 6, as it was),
// both released one right after the other. The first is still counting down when the second is
// released: that one is refused, and industry never goes below nothing.
TEST_F(SkillEffects, ASkillWaitsForTheIndustryThatPaymentsStillCountingLeave) {
    data().foodMaxCardLevel = data().humanMaxCardLevel = 2;
    Hold(SkillName::craft);
    const int cost = Card(SkillName::craft).skillValue;
    ASSERT_GE(cost, 2);
    // Enough for one craft and one short of a second: at a price of 6 this is 11, and the first
    // payment leaves 5.
    const int industry = 2 * cost - 1;
    SetCounters(20, industry, 0);
    Place(0, 0, CardType::food, 1);
    Place(5, 7, CardType::human, 1);
    Settle();
    Run("drag-hand craft 0 0");
    // At a price of 6 the counter still shows 6 or more here, which would seem to cover a second
    // craft. The test depends on this moment, so it stops if the countdown has already finished.
    ASSERT_GT(data().sourceIndustry, industry - cost) << "the first payment is still counting";
    // The card is dimmed by what will remain after the running payment, not by the number the
    // counter shows at the moment.
    EXPECT_TRUE(Dump().at("skills").at(1).at("dimmed").get<bool>()) << "what is left does not cover it";
    Run("drag-hand craft 5 7");
    Count();
    // One price is gone, not two, even after the countdown has ended.
    EXPECT_EQ(data().sourceIndustry, industry - cost);
    EXPECT_EQ(CardAt(0, 0)->cardLevel, 2);
    EXPECT_EQ(CardAt(5, 7)->cardLevel, 1) << "refused: the counter shows its shortage instead";
    EXPECT_TRUE(sources().industryImageAnimator->IsPlaying("insufficientSource"));
}

TEST_F(SkillEffects, GunpowderOnOneBeastTakesEveryBeastAndPaysOnce) {
    SetCounters(20, 100, 0);
    Hold(SkillName::gunpower);
    // The beasts lie far apart and the skill is dropped on just one of them, so an effect limited
    // to the target or its neighbours would leave some behind.
    const std::vector<std::pair<int, int>> beasts = {{0, 0}, {5, 0}, {2, 4}, {3, 7}};
    for (const auto& [x, y] : beasts) Place(x, y, CardType::beast);
    Place(1, 1, CardType::food);
    Settle();
    std::vector<std::pair<CardType, int>> changes;
    // Subscribed after Settle, so setting up the board adds nothing to the list. Declared after
    // changes, the connection is destroyed before the vector its handler writes to.
    const engine::ScopedConnection listen(
        SourceManager::SourceUpdateAction,
        SourceManager::SourceUpdateAction.Subscribe(
            [&](CardType kind, int amount) { changes.emplace_back(kind, amount); }));
    const int cost = Card(SkillName::gunpower).skillValue;

    Run("drag-hand gunpower 2 4");
    // Comparing the whole list checks order and number at once: one report of 2 food per beast,
    // then a single payment.
    const std::vector<std::pair<CardType, int>> expected = {{CardType::food, 2},
                                                            {CardType::food, 2},
                                                            {CardType::food, 2},
                                                            {CardType::food, 2},
                                                            {CardType::industry, -cost}};
    EXPECT_EQ(changes, expected);
    game->Wait(1.2);
    Count();
    for (const auto& [x, y] : beasts) EXPECT_EQ(CardAt(x, y), nullptr) << x << ", " << y;
    EXPECT_NE(CardAt(1, 1), nullptr);
    // Four beasts at 2 food each on top of the starting 20.
    EXPECT_EQ(data().sourceFood, 28);
    EXPECT_EQ(data().sourceIndustry, 100 - cost);
}

TEST_F(SkillEffects, ABeastAlreadyTakenIsNotPaidForTwice) {
    SetCounters(20, 100, 0);
    Hold(SkillName::spear);
    Place(2, 2, CardType::beast);
    Settle();
    const int cost = Card(SkillName::spear).skillValue;
    // No wait follows this drag, because the second one has to arrive before the beast has left
    // the cell.
    Run("drag-hand spear 2 2");
    // The beast is still vanishing when the second spear lands on it.
    Run("drag-hand spear 2 2");
    game->Wait(1.2);
    Count();
    // One reward of 2 on top of 20, and below it one price, although the spear was dropped twice.
    EXPECT_EQ(data().sourceFood, 22);
    EXPECT_EQ(data().sourceIndustry, 100 - cost);
}

TEST_F(SkillEffects, TrainRefusesACardTheWheelHasJustMoved) {
    SetCounters(20, 100, 0);
    Hold(SkillName::wheel);
    Place(3, 3, CardType::food);
    Settle();
    Run("drag-hand wheel 3 3");
    ASSERT_EQ(CardAt(3, 3)->movement, 2);
    Hold(SkillName::train);
    // The wheel's payment has to finish before the industry is noted, or the rest of its countdown
    // would look like a payment for the train.
    Count();
    const int industry = data().sourceIndustry;
    Run("drag-hand train 3 3");
    Count();
    // A movement of 2 is refused here because the wheel raised it above the default. The next test
    // accepts the same 2 as the default, so the number alone does not decide.
    EXPECT_EQ(CardAt(3, 3)->movement, 2);
    EXPECT_EQ(data().sourceIndustry, industry);
}

// After motorways every card moves 2 by default: the train then acts on the cards its hint lights.
TEST_F(SkillEffects, AfterTransportationTheTrainActsOnCardsAtTheDefaultMovement) {
    // Set before Place, so that the new card starts with this movement; the ASSERT below confirms
    // it.
    data().defaultMovement = 2;
    SetCounters(20, 100, 0);
    Hold(SkillName::train);
    Place(1, 5, CardType::human);
    Settle();
    ASSERT_EQ(CardAt(1, 5)->movement, 2);
    Run("press-hand train\nframes 2");
    EXPECT_EQ(Hints(), (std::vector<std::pair<int, int>>{{1, 5}}));
    // Ends the press that showed the hint without using the train, so the drag below begins with a
    // press of its own.
    Run("release\nframes 1");
    Run("drag-hand train 1 5");
    EXPECT_EQ(CardAt(1, 5)->movement, 3);
    Count();
    EXPECT_EQ(data().sourceIndustry, 100 - Card(SkillName::train).skillValue);
}

TEST_F(SkillEffects, PlaneAndWheelPunchTheCardTheyMove) {
    SetCounters(20, 100, 0);
    Hold(SkillName::plane);
    Place(0, 2, CardType::industry);
    Settle();
    engine::GameObject& card = *GridSystem::Instance->CellObject(0, 2);
    // Read before the drag, because the punch changes the scale of this same object.
    const engine::Vec3 resting = card.localScale();
    Run("drag-hand plane 0 2");
    // Few enough frames to catch the card while it is enlarged; the half second further down lets
    // it shrink back.
    game->Frames(4);
    EXPECT_GT(card.localScale().x, resting.x * 1.05f) << "mid-punch";
    game->Wait(0.5);
    EXPECT_NEAR(card.localScale().x, resting.x, 1e-4f) << "and back";
    EXPECT_EQ(CardAt(0, 2)->movement, 20);
}

TEST_F(SkillEffects, AGlowPlaysOnTheCellTheSkillActedOn) {
    SetCounters(20, 100, 0);
    // The glow object exists before any skill is used. Using the skill moves it to the cell and
    // switches its sprite on, and at the end the sprite goes off while the object stays.
    const engine::GameObject* glow = world().Find("seedGlow");
    ASSERT_NE(glow, nullptr);
    Run("drag-hand seed 4 6");
    const auto* sprite = glow->GetComponent<engine::Sprite>();
    EXPECT_TRUE(sprite->enabled());
    EXPECT_EQ(glow->position(), GridSystem::GridPosCalculator(4, 6));
    game->Wait(1.0);
    EXPECT_FALSE(sprite->enabled()) << "the glow ends";
}

}  // namespace
}  // namespace epochs::testing
