// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>

#include "game/rules/SkillRules.hpp"

namespace epochs::rules {
namespace {

// Checks the table of skills, the cells each skill may be used on, and what using it does to the
// board. RuleOf gives the row for a skill; Suits asks whether that row fits a cell, and Apply
// carries it out on the board it is given and reports gains, movement and cleared obstacles. Sorts
// builds the layout that the last two tests start from. Since Apply changes its board, the effects
// test gives each skill a copy of its own.
Cell Card(CardType kind, int level = 1, int movement = 1) {
    return {.card = true, .blocked = false, .kind = kind, .level = level, .movement = movement};
}

TEST(SkillRulesTest, TheDesignerDataGivesEverySkillItsNumbers) {
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(SkillRuleProblems().empty()) << SkillRuleProblems().front();
    // The loop casts each number to a skill, which needs the enum to run from 0 without gaps.
    for (int s = 0; s < kSkillNameCount; ++s) {
        const auto skill = static_cast<SkillName>(s);
        EXPECT_EQ(RuleOf(skill).skill, skill) << "the table's rows follow the skills' order";
    }
    EXPECT_EQ(RuleOf(SkillName::wheel).movement, 2);
    EXPECT_EQ(RuleOf(SkillName::train).movement, 3);
    // The longest distance on the board is 5 + 7 = 12, so a movement of 20 reaches everywhere.
    EXPECT_EQ(RuleOf(SkillName::plane).movement, 20);
    EXPECT_EQ(RuleOf(SkillName::craft).level, 2);
    EXPECT_EQ(RuleOf(SkillName::currency).level, 3);
    EXPECT_EQ(RuleOf(SkillName::mechanization).level, 4);
    EXPECT_EQ(RuleOf(SkillName::fertilizer).level, 3);
    EXPECT_EQ(RuleOf(SkillName::spear).gain, 2);
    EXPECT_EQ(RuleOf(SkillName::radioresistance).gain, 5);
}

TEST(SkillRulesTest, EachChainReplacesTheCardBeforeIt) {
    const std::pair<SkillName, SkillName> chains[] = {
        {SkillName::currency, SkillName::craft}, {SkillName::gunpower, SkillName::spear},
        {SkillName::train, SkillName::wheel},    {SkillName::fertilizer, SkillName::seed},
        {SkillName::plane, SkillName::train},    {SkillName::mechanization, SkillName::currency},
    };
    int replacing = 0;
    for (int s = 0; s < kSkillNameCount; ++s) replacing += RuleOf(static_cast<SkillName>(s)).replaces ? 1 : 0;
    // The count equals the number of pairs above, so a skill that began to replace another without
    // being listed there would fail here.
    EXPECT_EQ(replacing, 6);
    for (const auto& [added, removed] : chains) EXPECT_EQ(RuleOf(added).replaces, removed) << ToString(added);
}

// A board with one cell of each sort the skills tell apart.
Board Sorts() {
    Board board;
    // The caps are in the order food, industry, human. The human card at level 3 can therefore
    // still rise to 4, while the food card at level 2 cannot rise at all.
    board.caps = {2, 3, 4};
    board.defaultMovement = 2;
    board.at(0, 0) = Card(CardType::food, 1, 2);
    board.at(1, 0) = Card(CardType::food, 2, 2);  // at the food cap
    board.at(2, 0) = Card(CardType::human, 3, 2);
    board.at(3, 0) = Card(CardType::beast, 0, 2);
    board.at(4, 0) = Card(CardType::warBlock, 0, 2);
    board.at(5, 0) = Card(CardType::wonders, 0, 2);
    board.at(0, 1) = Card(CardType::industry, 1, 1);  // still at the old movement
    board.at(1, 1).blocked = true;                    // a cloud
    return board;
}

TEST(SkillRulesTest, EachSkillTakesOnlyTheCellsItsCardActsOn) {
    struct Case {
        SkillName skill;
        std::string takes;  // the cells (0..5, 0) then (0, 1), (1, 1), (2, 1): 'x' where it takes
    };
    // cells:      f1 f2 h3 beast war wonder i1@1 cloud empty
    const Case cases[] = {
        {SkillName::seed, "........x"},
        {SkillName::religious, "........x"},
        {SkillName::rocket, "........x"},
        {SkillName::fertilizer, "........x"},
        {SkillName::spear, "...x....."},
        {SkillName::gunpower, "...x....."},
        {SkillName::radioresistance, "....x...."},
        {SkillName::wheel, "xxxxxx..."},
        {SkillName::train, "xxxxxx..."},  // at the default movement, whatever it is
        {SkillName::plane, "xxxxxx..."},
        {SkillName::craft, "x.....x.."},
        {SkillName::currency, "x.....x.."},  // the f2 is held at the food cap
        {SkillName::mechanization, "x.x...x.."},
    };
    // The order must match the letters in takes, since each cell adds one character to the string
    // that is compared.
    const std::pair<int, int> cells[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                         {5, 0}, {0, 1}, {1, 1}, {2, 1}};
    const Board board = Sorts();
    for (const Case& c : cases) {
        std::string takes;
        // A raising skill takes a card when its level, held to the cap of the card's kind, is
        // above the card's own. Currency raises to 3, which is 2 for food: the f1 gains by it, the
        // f2 does not, and the h3 is already there.
        for (const auto& [x, y] : cells) takes += Suits(RuleOf(c.skill), board, x, y) ? 'x' : '.';
        EXPECT_EQ(takes, c.takes) << ToString(c.skill);
    }
}

TEST(SkillRulesTest, EachEffectChangesTheBoardAndPaysAsTheGameDoes) {
    Board board = Sorts();
    board.minLevels = {1, 2, 1};
    board.at(3, 3) = Card(CardType::beast, 0, 2);

    Board fertilized = board;
    // The rule's level is 3, but the food cap of 2 holds the placed card to level 2.
    Apply(RuleOf(SkillName::fertilizer), fertilized, 2, 1);
    EXPECT_EQ(fertilized.at(2, 1), Card(CardType::food, 2, 2)) << "held to the food cap";
    EXPECT_EQ(PlacedLevel(board, CardType::industry, 0), 2) << "a seed-like card comes in at the minimum";
    EXPECT_EQ(PlacedLevel(board, CardType::wonders, 3), 0);

    Board hunted = board;
    // The skill is aimed at (3, 0) but clears the beast at (3, 3) as well, so the gain of 2 is
    // paid twice into the food entry.
    const SkillResult everyBeast = Apply(RuleOf(SkillName::gunpower), hunted, 3, 0);
    EXPECT_EQ(everyBeast.gains, (std::array<int, 3>{4, 0, 0}));
    EXPECT_EQ(everyBeast.obstaclesCleared, 2);
    EXPECT_FALSE(hunted.at(3, 3).card);

    Board sheltered = board;
    EXPECT_EQ(Apply(RuleOf(SkillName::radioresistance), sheltered, 4, 0).gains,
              (std::array<int, 3>{0, 0, 5}));
    EXPECT_TRUE(IsEmpty(sheltered.at(4, 0)));

    Board raised = board;
    // Set apart from the default of 2, so that the comparison below shows both the new level and
    // the movement going back to the default.
    raised.at(2, 0).movement = 3;  // a wheel's range on it until it moves
    Apply(RuleOf(SkillName::mechanization), raised, 2, 0);
    EXPECT_EQ(raised.at(2, 0), Card(CardType::human, 4, 2)) << "the raised card is a new card";

    Board moved = board;
    // The movement is both returned and written to the card, and the two have to agree.
    EXPECT_EQ(Apply(RuleOf(SkillName::plane), moved, 0, 0).movement, 20);
    EXPECT_EQ(moved.at(0, 0).movement, 20);
}

}  // namespace
}  // namespace epochs::rules
