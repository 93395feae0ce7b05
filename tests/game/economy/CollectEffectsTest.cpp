// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/CollectInfos.hpp"
#include "game/economy/SourceManager.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {
namespace {

using Pool = std::vector<engine::Ref<engine::GameObject>>;

// The scene's own effect pools, watched while the board earns gains.
class CollectEffects : public BoardScenario {
  protected:
    // Takes the manager from the scene instead of building one, so the tests see the pools the
    // game uses. The upgrade thresholds are set far above the gains earned here, so that reaching
    // one cannot interfere. The asserts guard the pointer uses after them, and a fatal failure in
    // set-up keeps the test body from running.
    void SetUp() override {
        BoardScenario::SetUp();
        ResourceSystem::Instance->beastRate = 0.0f;
        data().foodMaxCardLevel = 5;
        for (int& threshold : data().upgradeLevels) threshold = 1000000;
        engine::GameObject* owner = world().Find("CollectEffectManager");
        ASSERT_NE(owner, nullptr);
        manager = owner->GetComponent<CollectEffectManager>();
        ASSERT_NE(manager, nullptr);
        // A copy of the references as they stand before any gain, in the order foods, industries,
        // humans, which ExpectPoolsAsMade relies on.
        made = {manager->foods, manager->industries, manager->humans};
    }

    // An empty reference counts as not in flight and is not dereferenced.
    static int InFlight(const Pool& pool) {
        return static_cast<int>(std::count_if(
            pool.begin(), pool.end(), [](const auto& effect) { return effect && effect->activeSelf(); }));
    }
    // Gives an empty string when the effect has no info component or no text, so a broken effect
    // shows up as a failed comparison and not as a crash.
    static std::string Text(const engine::Ref<engine::GameObject>& effect) {
        const auto* info = effect->GetComponent<CollectInfos>();
        return info != nullptr && info->plusText ? info->plusText->text : "";
    }
    // Equal lists show that no entry was added, replaced or moved. The loop then tests the objects
    // behind them, since two references to the same destroyed object could still compare equal.
    void ExpectPoolsAsMade() {
        EXPECT_EQ(manager->foods, made[0]);
        EXPECT_EQ(manager->industries, made[1]);
        EXPECT_EQ(manager->humans, made[2]);
        for (const Pool& pool : made) {
            for (const auto& effect : pool) EXPECT_TRUE(effect) << "a pooled effect was destroyed";
        }
    }

    CollectEffectManager* manager = nullptr;
    std::vector<Pool> made;
};

TEST_F(CollectEffects, EachKindHasTenEffectsMadeOnceAndHidden) {
    for (const Pool& pool : made) {
        ASSERT_EQ(pool.size(), static_cast<std::size_t>(CollectEffectManager::kPoolSize));
        EXPECT_EQ(InFlight(pool), 0);
        for (const auto& effect : pool) EXPECT_EQ(effect->parent(), &manager->gameObject());
    }
}

// Food merges twice in a row at (2, 0): three cards of level 1 for 3, then the result with the two
// level 2 cards for 6. The effects are watched frame by frame, because by the end they are hidden
// again.
TEST_F(CollectEffects, AChainOfMergesShowsEachValueAtItsCellFromThePoolItself) {
    Place(0, 0, CardType::food, 1);
    Place(1, 0, CardType::food, 1);
    Place(2, 1, CardType::food, 1);
    Place(3, 0, CardType::food, 2);
    Place(4, 0, CardType::food, 2);
    Settle();
    // Counts by name in the whole world, so an effect object created outside the pools would show
    // up too. The count must include hidden objects, as the pools are at rest when it is first
    // taken.
    const auto effectObjects = [this] {
        return world().FindAll("CollectEffectFood", true).size() +
               world().FindAll("CollectEffectIndustry", true).size() +
               world().FindAll("CollectEffectHuman", true).size();
    };
    ASSERT_EQ(effectObjects(), 3u * CollectEffectManager::kPoolSize);
    Run("drag 2 1 2 0");
    std::vector<std::string> seen;
    for (int frame = 0; frame < 240; ++frame) {
        game->Frames(1);
        for (const auto& effect : manager->foods) {
            if (!effect->activeSelf()) continue;
            EXPECT_EQ(effect->position(), GridSystem::GridPosCalculator(2, 0)) << "at the merge cell";
            // An effect stays visible for many frames, so each text is kept once, in order of
            // first appearance. The comparison after the loop therefore checks the order as well
            // as the values.
            if (std::find(seen.begin(), seen.end(), Text(effect)) == seen.end()) seen.push_back(Text(effect));
        }
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"+3", "+6"}));
    ExpectPoolsAsMade();
    EXPECT_EQ(effectObjects(), 3u * CollectEffectManager::kPoolSize) << "no effect object made for a gain";

    // Both effects are over: the next gain takes the first object again.
    EXPECT_EQ(InFlight(manager->foods), 0);
    // Raised directly, without a merge. The search for a free effect starts at the front of the
    // pool, so slot 0 is expected.
    CollectEffectManager::EffectPlayAction.Raise(CardType::food, 4, GridSystem::GridPosCalculator(5, 5));
    EXPECT_TRUE(manager->foods[0]->activeSelf());
    EXPECT_EQ(Text(manager->foods[0]), "+4");
    EXPECT_EQ(InFlight(manager->foods), 1);
}

TEST_F(CollectEffects, AnEffectReturnsToItsPoolOnlyWhenItsAnimationEnds) {
    const engine::Vec3 at = GridSystem::GridPosCalculator(1, 1);
    // A gain of zero still shows an effect, with the text +0.
    CollectEffectManager::EffectPlayAction.Raise(CardType::human, 0, at);
    ASSERT_TRUE(manager->humans[0]->activeSelf());
    EXPECT_EQ(Text(manager->humans[0]), "+0");
    game->Wait(0.5);
    CollectEffectManager::EffectPlayAction.Raise(CardType::human, 12, at);
    EXPECT_EQ(Text(manager->humans[0]), "+0") << "still in flight, so not reused";
    EXPECT_EQ(Text(manager->humans[1]), "+12");
    // By now 1.1 seconds have passed for the first effect and 0.6 for the second, so just one of
    // them has outlived its second of flight.
    game->Wait(0.6);
    EXPECT_FALSE(manager->humans[0]->activeSelf()) << "its one-second flight is over";
    EXPECT_TRUE(manager->humans[1]->activeSelf());
}

TEST_F(CollectEffects, ABurstPastThePoolDropsTheExtraEffectButNoGain) {
    const int food = data().sourceFood;
    const engine::Vec3 at = GridSystem::GridPosCalculator(2, 2);
    // Eleven is one more than the pool holds. The effect and the gain travel through separate
    // actions, so dropping the eleventh effect must leave the credit of 11 untouched.
    for (int i = 0; i < 11; ++i) {
        CollectEffectManager::EffectPlayAction.Raise(CardType::food, 1, at);
        SourceManager::SourceUpdateAction.Raise(CardType::food, 1);
    }
    // The other kinds have pools of their own, so they fill up alongside.
    for (int i = 0; i < 10; ++i) {
        CollectEffectManager::EffectPlayAction.Raise(CardType::industry, 2, at);
        CollectEffectManager::EffectPlayAction.Raise(CardType::human, 3, at);
    }
    // None of the three pools belongs to these kinds, so raising them must not disturb the pooled
    // objects.
    for (CardType none : {CardType::beast, CardType::wonders, CardType::rocketCard, CardType::warBlock})
        CollectEffectManager::EffectPlayAction.Raise(none, 5, at);
    EXPECT_EQ(InFlight(manager->foods), 10);
    EXPECT_EQ(InFlight(manager->industries), 10);
    EXPECT_EQ(InFlight(manager->humans), 10);
    ExpectPoolsAsMade();
    // The counter is read after this wait, which also gives the ten food effects time to finish
    // and hide.
    game->Wait(3.0);
    EXPECT_EQ(data().sourceFood, food + 11) << "every gain reached the counter";
    EXPECT_EQ(InFlight(manager->foods), 0);
}

TEST_F(CollectEffects, TheDumpListsTheEffectsInFlightRisingFromTheirCell) {
    const engine::Vec3 at = GridSystem::GridPosCalculator(3, 4);
    CollectEffectManager::EffectPlayAction.Raise(CardType::industry, 7, at);
    game->Wait(0.5);
    const auto effects = Dump().at("effects");
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0].at("kind").get<std::string>(), "industry");
    EXPECT_EQ(effects[0].at("text").get<std::string>(), "+7");
    EXPECT_FLOAT_EQ(effects[0].at("x").get<float>(), at.x);
    // The x coordinate stays at the cell's centre while y grows, so the dump has to report where
    // the effect is now, not where it started.
    EXPECT_GT(effects[0].at("y").get<float>(), at.y + 0.2f) << "half way up its rise";
    game->Wait(0.6);
    // After 1.1 seconds the flight is over; the hidden effect still exists in its pool but is no
    // longer listed.
    EXPECT_TRUE(Dump().at("effects").empty());
}

}  // namespace
}  // namespace epochs::testing
