// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <vector>

#include "game/economy/EconomyScenario.hpp"
#include "game/presentation/DamageEffectManager.hpp"

namespace epochs::testing {
namespace {

using Counting = EconomyScenario;

// Reads the counter of a kind from the game data. Every kind other than food and industry falls
// through to the human counter, so pass only the three counted kinds.
int CounterOf(const GameDatasScriptable& data, CardType kind) {
    switch (kind) {
        case CardType::food:
            return data.sourceFood;
        case CardType::industry:
            return data.sourceIndustry;
        default:
            return data.sourceHuman;
    }
}

// One observed change of a counter, compared with the expected sequence by both time and value.
struct Step {
    long long frame;  // frames after the change was raised
    int value;
};

// The size of a step depends on what is left to count: ten while more than 20 remain, three while
// more than 10 remain, then one. So 25 goes 10, 3, 3 and nine ones, whereas 20 starts with threes,
// leaving 17, 14, 11 and 8, and ends in eight ones. Negative changes follow the same pattern.
TEST_F(Counting, StepsOfTenThreeAndOneEveryTenthOfASecond) {
    struct Case {
        CardType kind;
        int change;
        std::vector<int> steps;
    };
    const std::vector<Case> cases = {
        {CardType::human, 25, {10, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {CardType::industry, -25, {-10, -3, -3, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
        {CardType::food, 21, {10, 3, 1, 1, 1, 1, 1, 1, 1, 1}},
        {CardType::food, 20, {3, 3, 3, 3, 1, 1, 1, 1, 1, 1, 1, 1}},
        {CardType::human, 10, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {CardType::industry, 1, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.kind)) + " " + std::to_string(c.change));
        SetCounters(100, 100, 0);
        const int start = CounterOf(data(), c.kind);
        std::vector<Step> seen;
        Gain(c.kind, c.change);
        // The first step is applied inside the Gain call itself, hence frame 0.
        seen.push_back({0, CounterOf(data(), c.kind)});
        // The loop runs past the last expected step to catch a surplus one: with 12 steps the last
        // falls on frame 66, and watching goes on to frame 78.
        for (long long frame = 1; frame <= 6 * static_cast<long long>(c.steps.size()) + 6; ++frame) {
            game->Frames(1);
            if (CounterOf(data(), c.kind) != seen.back().value)
                seen.push_back({frame, CounterOf(data(), c.kind)});
        }
        // This has to stop the test on a mismatch, because the loop below indexes seen by the
        // expected steps.
        ASSERT_EQ(seen.size(), c.steps.size());
        int expected = start;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            expected += c.steps[i];
            // At 60 frames a second, 0.1 s is six frames.
            EXPECT_EQ(seen[i].frame, static_cast<long long>(6 * i))
                << "step " << i << " comes 0.1 s after the last";
            EXPECT_EQ(seen[i].value, expected);
        }
        EXPECT_EQ(sources().sourceHuman, data().sourceHuman) << "the component mirrors the record";
    }
}

TEST_F(Counting, ARoundChargesTheFoodCostInStepsOfOne) {
    SetCounters(30, 0, 0);
    // The cost is changed only in the game data, so the charge of 4 below also proves that the
    // round reads it from there.
    data().foodExpensePerRound = 4;
    SourceManager::NextRoundAction.Raise();
    EXPECT_EQ(data().sourceFood, 29) << "a round reloads its cost from the game data";
    for (int step = 2; step <= 4; ++step) {
        game->Frames(6);
        EXPECT_EQ(data().sourceFood, 30 - step);
    }
    // Two more step intervals pass to show that the charge stops at 4.
    game->Frames(12);
    EXPECT_EQ(data().sourceFood, 26);
    EXPECT_EQ(Text("food"), "26 <color=#FF0000>(-4)");
}

TEST_F(Counting, TextsShowTheCountersAsWritten) {
    SetCounters(15, 8, 7);
    // The first upgrade level is the threshold shown after the slash, and SetData refreshes the
    // texts from the changed data.
    data().upgradeLevels[0] = 10;
    sources().SetData();
    EXPECT_EQ(Text("food"), "15 <color=#FF0000>(-1)");
    EXPECT_EQ(Text("industry"), "8");
    EXPECT_EQ(Text("human"), "7/10");
}

TEST_F(Counting, ThePulseEndsAtRestingScale) {
    SetCounters(10, 0, 0);
    engine::GameObject& text = sources().sourceHumanText->gameObject();
    Gain(CardType::human, 3);
    // Three frames fall halfway between the first step and the second, while the count is still
    // running.
    game->Frames(3);
    EXPECT_NE(text.localScale(), engine::Vec3::One()) << "the text pulses while it counts";
    game->Wait(0.4);
    EXPECT_EQ(text.localScale(), engine::Vec3::One());
    // A tween left active could move the text away from its resting scale again.
    EXPECT_EQ(world().tweens().ActiveCount(text), 0);
}

using EndOfChange = EconomyScenario;

TEST_F(EndOfChange, AChangeOfZeroSignalsTheShortageAndStillRunsTheOtherChecks) {
    // Food below zero and human points at the threshold make each check at the end of a count have
    // something to report. A change of zero ends its count within the call, so the first results
    // are read without stepping a frame.
    SetCounters(-1, 5, Threshold());
    Gain(CardType::industry, 0);
    EXPECT_EQ(sources().industryImageAnimator->currentState(), "insufficientSource");
    EXPECT_EQ(data().sourceIndustry, 5);
    EXPECT_EQ(sources().foodHungryAnimator->currentState(), "hungaryAnim");
    EXPECT_TRUE(sources().newTechWait) << "the technology check ran";
    game->Wait(0.65);
    EXPECT_TRUE(PanelShown("LosePanel")) << "the loss check ran";
}

TEST_F(EndOfChange, OnlyAChangeOfZeroSignalsTheShortage) {
    SetCounters(20, 5, 0);
    Gain(CardType::food, 0);
    EXPECT_EQ(sources().industryImageAnimator->currentState(), "insufficientSource") << "whatever the kind";
    // Play sets the state back by hand, so that the next count would be seen to change it.
    sources().industryImageAnimator->Play("idle");
    Gain(CardType::industry, -1);
    game->Wait(0.15);
    EXPECT_EQ(sources().industryImageAnimator->currentState(), "idle");
}

// A count that ends with food below 5 * cost starts the warning, and one that ends with food above
// 4 * cost stops a running one. Between the two limits both hold, so with cost 2 and food 9 the
// warning flips at each count's end: 9 < 10 starts it and 9 > 8 stops it.
TEST_F(EndOfChange, HungerWarningByFoodAndCost) {
    struct Case {
        int cost;
        int food;
        const char* before;
        CardType kind;
        int change;
        const char* after;
    };
    const std::vector<Case> cases = {
        {1, 5, "empty", CardType::food, -1, "hungaryAnim"},        // 4 < 5
        {1, 5, "empty", CardType::human, 1, "empty"},              // 5 is plenty
        {1, 4, "hungaryAnim", CardType::food, 1, "empty"},         // back to 5
        {1, 3, "hungaryAnim", CardType::human, 1, "hungaryAnim"},  // still short, already warned
        {2, 9, "empty", CardType::human, 1, "hungaryAnim"},        // 9 < 10
        {2, 9, "hungaryAnim", CardType::human, 1, "empty"},        // 9 > 8: each count's end switches it
        {2, 8, "hungaryAnim", CardType::human, 1, "hungaryAnim"},  // 8 is not above 8
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("cost " + std::to_string(c.cost) + " food " + std::to_string(c.food) + " from " +
                     c.before);
        data().foodExpensePerRound = c.cost;
        SetCounters(c.food, 0, 0);
        sources().foodHungryAnimator->Play(c.before);
        // A change of human points leaves the food as set and still runs the hunger check when its
        // count ends.
        Gain(c.kind, c.change);
        game->Wait(0.15);
        EXPECT_EQ(sources().foodHungryAnimator->currentState(), c.after);
    }
}

TEST_F(EndOfChange, AHeldDamageTintKeepsTheWarningOffButIsRenewed) {
    ASSERT_NE(DamageEffectManager::Instance, nullptr) << "the tint is part of the game scene";
    DamageEffectManager& damage = *DamageEffectManager::Instance;
    damage.GetDamage();
    damage.alphaValue = 150.0f;  // well into its pulse, which never rises above 200 by itself
    // Food 3 at a cost of 1 is below the limit of 5 and would normally start the warning. While
    // the tint is active, its alpha is renewed instead.
    SetCounters(3, 0, 0);
    Gain(CardType::human, 1);
    game->Wait(0.15);
    EXPECT_EQ(sources().foodHungryAnimator->currentState(), "empty");
    EXPECT_GT(damage.alphaValue, 240.0f) << "renewed from 255 a frame or two ago";
    // With enough food, the end of the next count switches the tint off.
    SetCounters(9, 0, 0);
    Gain(CardType::human, 1);
    game->Wait(0.15);
    EXPECT_FALSE(damage.effectActive);
}

TEST_F(EndOfChange, TheThresholdIsReachedAtExactlyItsValue) {
    // The first point leaves the counter one short of the threshold, and the second reaches it
    // exactly.
    SetCounters(20, 0, Threshold() - 2);
    Gain(CardType::human, 1);
    game->Wait(0.3);
    EXPECT_FALSE(PanelShown("TechPanel"));
    Gain(CardType::human, 1);
    game->Wait(0.15);
    EXPECT_TRUE(PanelShown("TechPanel"));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade);
    EXPECT_FALSE(sources().newTechWait);
    EXPECT_EQ(Played("CardUp"), 1u);
}

TEST_F(EndOfChange, ThePanelWaitsForAnIdleBoardAndNoPendingEra) {
    SetCounters(20, 0, Threshold());
    // Two separate conditions hold the panel back, and they are lifted one at a time to show that
    // each is enough by itself. MatchActive is static, so it must be put back to false.
    GridSystem::MatchActive = true;
    data().eraComplete = true;
    Gain(CardType::human, 0);
    game->Wait(0.5);
    EXPECT_FALSE(PanelShown("TechPanel"));
    GridSystem::MatchActive = false;
    game->Wait(0.2);
    EXPECT_FALSE(PanelShown("TechPanel")) << "an era change is still pending";
    data().eraComplete = false;
    // No new count is needed here: the pending request opens the panel by itself as soon as
    // nothing holds it back.
    game->Frames(2);
    EXPECT_TRUE(PanelShown("TechPanel"));
}

TEST_F(EndOfChange, PointsReachedOutsidePlayWaitForTheNextCountInPlay) {
    SetCounters(20, 0, 0);
    // The count ends while the game is not in play, so the technology check does not even start to
    // wait.
    GameStates::gameState = GameStatesEnum::upgrade;
    Gain(CardType::human, Threshold());
    game->Wait(1.0);
    EXPECT_FALSE(sources().newTechWait);
    GameStates::gameState = GameStatesEnum::game;
    game->Wait(0.5);
    EXPECT_FALSE(PanelShown("TechPanel")) << "no count has ended in play yet";
    // Any count that ends in play runs the check, even one that only charges food.
    SourceManager::NextRoundAction.Raise();
    game->Wait(0.15);
    EXPECT_TRUE(PanelShown("TechPanel"));
}

TEST_F(EndOfChange, FoodBelowZeroLosesTheGameSixTenthsOfASecondAfterTheCount) {
    SetCounters(0, 0, 0);
    SourceManager::NextRoundAction.Raise();
    EXPECT_EQ(data().sourceFood, -1);
    // The count of one step ends at 0.1 s and the loss follows 0.6 s later. The two waits bracket
    // that moment at 0.68 s and 0.72 s.
    game->Wait(0.1 + 0.58);
    EXPECT_FALSE(PanelShown("LosePanel"));
    EXPECT_EQ(Played("Fail"), 0u);
    game->Wait(0.04);
    EXPECT_TRUE(PanelShown("LosePanel"));
    EXPECT_EQ(Played("Fail"), 1u);
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::upgrade) << "the lose panel holds the board";
}

TEST_F(EndOfChange, CountsThatEachLeaveFoodShortLoseTheGameOnce) {
    SetCounters(0, 0, 0);
    // The rounds start 0.2 s apart, so all three counts have ended below zero before the first
    // loss is due at 0.7 s.
    for (int round = 0; round < 3; ++round) {
        SourceManager::NextRoundAction.Raise();
        game->Wait(0.2);
    }
    game->Wait(2.0);
    EXPECT_TRUE(PanelShown("LosePanel"));
    EXPECT_EQ(Played("Fail"), 1u) << "one loss, said once";
}

TEST_F(EndOfChange, FoodRecoveredWithinSixTenthsOfASecondKeepsTheGame) {
    SetCounters(0, 0, 0);
    SourceManager::NextRoundAction.Raise();
    game->Wait(0.3);
    // The two points land at 0.3 s and 0.4 s, taking food from -1 to 0 and then 1, well before the
    // loss would fall due at 0.7 s.
    Gain(CardType::food, 2);
    game->Wait(1.0);
    EXPECT_FALSE(PanelShown("LosePanel"));
    EXPECT_EQ(Played("Fail"), 0u);
    EXPECT_EQ(data().sourceFood, 1);
}

// At food 0 the move's own merge pays back more than the round costs, about a second after the move:
// the count of the round ends below zero first, but the game is lost only if food is still short once the
// move has paid all it brings.
TEST_F(EndOfChange, AMoveWhoseMergeSavesThePlayerIsNoLoss) {
    struct Case {
        bool merges;
        bool lost;
    };
    // The losing case comes last, because both share one scene and the lose panel holds the board.
    for (const Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.merges ? "a merging move" : "a plain move");
        ClearBoard();
        Place(0, 7, CardType::food);
        Place(1, 7, CardType::food);
        // The kind of the moved card decides the case: a third food merges with the two in the
        // row, while an industry card only uses up a round.
        Place(2, 6, c.merges ? CardType::food : CardType::industry);
        Settle();
        SetCounters(0, 0, 0);
        Run("drag 2 6 2 7");
        game->Wait(0.4);
        EXPECT_LT(data().sourceFood, 0) << "the round's cost counted first";
        EXPECT_FALSE(PanelShown("LosePanel"));
        game->Wait(3.0);
        EXPECT_EQ(PanelShown("LosePanel"), c.lost);
        EXPECT_EQ(data().sourceFood < 0, c.lost);
        if (!c.lost) {
            // The round costs 1, the merge pays 3, and the passive food bonus comes on top.
            EXPECT_EQ(data().sourceFood, -1 + 3 + data().extraFoodPassive);
        }
    }
}

using DeveloperKeys = EconomyScenario;

// The timer must pass 0.05 s: at 60 frames a second that is every fourth frame, never the third.
TEST_F(DeveloperKeys, KeypadPlusAddsAHumanPointEveryFourthFrameAtSixty) {
    // A threshold this high keeps the technology panel from opening while points come in.
    data().upgradeLevels[0] = 1000;
    SetCounters(20, 0, 0);
    Run("hold KP_PLUS 1");
    game->Wait(0.2);
    // One second is 60 frames, and a point every fourth frame makes 15.
    EXPECT_EQ(data().sourceHuman, 15);
}

TEST_F(DeveloperKeys, FOpensThePanelWhateverThePoints) {
    SetCounters(20, 0, 0);
    Run("key F");
    game->Frames(1);
    EXPECT_TRUE(PanelShown("TechPanel"));
    EXPECT_EQ(Offer().size(), 3u);
}

}  // namespace
}  // namespace epochs::testing
