// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Drawing.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/skills/SkillDragger.hpp"
#include "game/skills/SkillScenario.hpp"

namespace epochs::testing {
namespace {

using Cells = std::vector<std::pair<int, int>>;

// Plays presses, moves and releases on hand cards and checks how a card lifts, follows the pointer
// and drops back, and which board cells light up meanwhile. Each test hands Run a script of steps
// and then reads the card's scale, position and sorting order, or the board through Hints() and
// CardAt(). A "frames" step comes before the checks, because the game reacts to the pointer while
// frames pass. The game state and GridSystem::MatchActive live outside the fixture, so the tests
// that change them also put them back.
class SkillDragging : public SkillScenario {
  protected:
    engine::GameObject& SeedCard() { return Card(SkillName::seed).gameObject(); }
    int DrawOrder() { return SeedCard().GetComponent<engine::SortingGroup>()->sortingOrder; }
    // Formats a position as the two numbers a "move" step takes, dropping z: {0.1, -4, 0} becomes
    // "0.100000 -4.000000".
    std::string Point(engine::Vec3 p) { return std::to_string(p.x) + " " + std::to_string(p.y); }
};

TEST_F(SkillDragging, ATapLiftsTheCardWhilePressedAndLeavesItInPlace) {
    engine::GameObject& card = SeedCard();
    // Copies taken before the press, since card is a reference to the live object and changes
    // under the test.
    const engine::Vec3 home = card.position();
    const engine::Vec3 scale = card.localScale();
    const int order = DrawOrder();
    Run("press-hand seed\nframes 1");
    EXPECT_NEAR(card.localScale().x, scale.x * 1.2f, 1e-5f);
    EXPECT_NEAR(card.localScale().y, scale.y * 1.2f, 1e-5f);
    EXPECT_EQ(DrawOrder(), order + 1) << "drawn above its neighbours";
    Run("release\nframes 1");
    // Compared exactly, unlike the lifted scale: the release has to bring back the very values
    // read before the press, not ones that are off by rounding.
    EXPECT_EQ(card.localScale(), scale);
    EXPECT_EQ(card.position(), home);
    EXPECT_EQ(DrawOrder(), order);
}

TEST_F(SkillDragging, TheCardFollowsOnlyOnceThePointerHasLeftTheDeadZone) {
    engine::GameObject& card = SeedCard();
    const engine::Vec3 home = card.position();
    Run("press-hand seed\nframes 1\nmove " + Point(home + engine::Vec3{0.1f, 0.0f, 0.0f}) + "\nframes 3");
    EXPECT_EQ(card.position(), home) << "a drag of 0.1 does not move it";
    Run("move " + Point(home + engine::Vec3{0.0f, 1.0f, 0.0f}) + "\nframes 1");
    // Each frame covers 90 % of what is left: 1.0 away gives 0.9 after one frame, and 90 % of the
    // remaining 0.1 gives 0.99 after the next.
    EXPECT_NEAR(card.position().y, home.y + 0.9f, 1e-4f) << "90 % of the way in one frame";
    Run("frames 1");
    EXPECT_NEAR(card.position().y, home.y + 0.99f, 1e-4f);
    // Back within 0.15 of the press: it keeps following.
    Run("move " + Point(home + engine::Vec3{0.05f, 0.0f, 0.0f}) + "\nframes 10");
    EXPECT_NEAR(card.position().x, home.x + 0.05f, 1e-3f);
    EXPECT_NEAR(card.position().y, home.y, 1e-3f);
    Run("release\nframes 1");
    EXPECT_EQ(card.position(), home);
}

TEST_F(SkillDragging, PressesAreIgnoredWhileAPanelIsOpen) {
    engine::GameObject& card = SeedCard();
    const engine::Vec3 scale = card.localScale();
    GameStates::gameState = GameStatesEnum::upgrade;
    Run("press-hand seed\nframes 1");
    EXPECT_EQ(card.localScale(), scale);
    EXPECT_TRUE(Hints().empty());
    // The panel state still holds during the move and the release, so the whole gesture is
    // ignored.
    Run("move-cell 2 2\nframes 5\nrelease\nframes 1");
    EXPECT_EQ(CardAt(2, 2), nullptr) << "the release of an ignored press does nothing";
    GameStates::gameState = GameStatesEnum::game;
}

// A press while the board is busy waits for it: held, the card lifts once the board is free; released
// before that, it only nudges.
TEST_F(SkillDragging, APressWhileTheBoardIsBusyWaitsForIt) {
    engine::GameObject& card = SeedCard();
    const engine::Vec3 scale = card.localScale();
    // The counters are not set again later, so the successful drop at the end shows that the first
    // one failed because of the busy board and not for want of industry.
    SetCounters(20, 10, 0);
    GridSystem::MatchActive = true;
    Run("press-hand seed\nframes 1");
    EXPECT_EQ(card.localScale(), scale);
    Run("move-cell 2 2\nframes 5\nrelease\nframes 1");
    EXPECT_EQ(CardAt(2, 2), nullptr) << "released before the board was free";
    Run("frames 30");
    EXPECT_EQ(card.localScale(), scale) << "the nudge is over";
    Run("press-hand seed\nframes 1");
    EXPECT_EQ(card.localScale(), scale);
    // No release has been played since the second press, so it is this same press that lifts the
    // card one frame later.
    GridSystem::MatchActive = false;
    Run("frames 1");
    EXPECT_EQ(card.localScale(), scale * SkillDragger::kLiftScale);
    Run("move-cell 2 2\nframes 5\nrelease\nframes 1");
    EXPECT_NE(CardAt(2, 2), nullptr) << "held, the press became a use once the board was free";
}

TEST_F(SkillDragging, HeldCardsLightTheCellsOfTheirRuleAndReleaseThemAll) {
    // With a cap of 5 it is the craft's own limit, level 2, that keeps the level 2 food dark.
    data().foodMaxCardLevel = 5;
    Hold(SkillName::craft);
    Hold(SkillName::spear);
    Place(0, 0, CardType::food, 1);
    Place(1, 0, CardType::food, 2);
    Place(2, 0, CardType::wonders);
    Place(3, 0, CardType::beast);
    Settle();
    Run("press-hand craft\nframes 1");
    EXPECT_EQ(Hints(), (Cells{{0, 0}})) << "neither the level 2 card nor the wonder";
    Run("move-cell 4 4\nframes 5\nrelease\nframes 1");
    EXPECT_TRUE(Hints().empty());
    Run("press-hand spear\nframes 1");
    EXPECT_EQ(Hints(), (Cells{{3, 0}}));
    Run("release\nframes 1");
    EXPECT_TRUE(Hints().empty());
}

TEST_F(SkillDragging, CellsUnderALockObjectDoNotGlowForTheSeed) {
    engine::GameObject& cloud = world().CreateObject("TestCloud");
    // Locks rows 0 to 5 in each column, which leaves rows 6 and 7 for the seed.
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < 6; ++y) GridSystem::LockGridAction.Raise(x, y, &cloud);
    }
    Place(0, 6, CardType::food);
    Settle();
    Run("press-hand seed\nframes 1");
    Cells expected;
    // Row 6 starts at column 1 because the food card occupies (0, 6).
    for (int x = 1; x < GridSystem::kColumns; ++x) expected.emplace_back(x, 6);
    for (int x = 0; x < GridSystem::kColumns; ++x) expected.emplace_back(x, 7);
    // Pairs sort by x first, while the loops fill row by row: (1, 6) then (0, 7) has to become (0,
    // 7) then (1, 6) to match Hints().
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Hints(), expected);
    Run("release\nframes 1");
}

TEST_F(SkillDragging, InTheLessonCardsWorkButShowNoHints) {
    SetCounters(20, 10, 0);
    GameStates::gameState = GameStatesEnum::Tutorial;
    Run("press-hand seed\nframes 1");
    EXPECT_TRUE(Hints().empty());
    Run("move-cell 3 3\nframes 10\nrelease\nframes 1");
    ASSERT_NE(CardAt(3, 3), nullptr);
    EXPECT_EQ(CardAt(3, 3)->cardType, CardType::food);
    GameStates::gameState = GameStatesEnum::game;
}

TEST_F(SkillDragging, TheTrainShowsNoHintOnceCardsMoveFartherThanTwo) {
    Hold(SkillName::train);
    Place(2, 2, CardType::food);
    Settle();
    struct Case {
        int defaultMovement;
        Cells lit;
    };
    // The train gives a movement of 3, so it improves a card that moves 1 and has nothing to add
    // to one that moves 3.
    for (const Case& c : {Case{1, {{2, 2}}}, Case{3, {}}}) {
        data().defaultMovement = c.defaultMovement;
        // The card was placed before the default changed, so its own movement is set too, which
        // keeps it a card at the default.
        GridSystem::Instance->CellObject(2, 2)->GetComponent<Resource>()->gridObject->movement =
            c.defaultMovement;
        Run("press-hand train\nframes 1");
        EXPECT_EQ(Hints(), c.lit) << c.defaultMovement;
        Run("release\nframes 1");
    }
}

}  // namespace
}  // namespace epochs::testing
