// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/model/Enums.hpp"
#include "game/rules/BoardCells.hpp"

namespace epochs::rules {

// Where a skill may act.
enum class Target {
    emptyCell,              // nothing in the cell: no card, no lock, no cloud
    beast,                  // a beast that is not already on its way out
    warBlock,               // a war block, likewise
    cardAtDefaultMovement,  // any card whose movement is the default one
    raisableCard,           // a food, industry or human card that the level-up would raise
};

// What it does there.
enum class Effect {
    place,             // a new card of `kind` (at `level`, or at the kind's minimum when 0)
    levelUp,           // the card raised to `level`, within its kind's cap
    removeBeast,       // the beast taken off, `gain` of `kind` credited
    removeEveryBeast,  // every beast on the board taken off, `gain` each
    removeWarBlock,    // the war block taken off, `gain` of `kind` credited
    movement,          // the card may move `movement` cells on its next move
};

// How the game closes a use that took: the glow on the cell, the price, the card's punch of scale.
enum class Closing { glowAndPay, pay, punchGlowAndPay, glowPayAndPunch };

// The cells the hint glows light while the card is held. A hint says where the skill may act; it
// does not limit the skill, and a few hints light more than the skill then takes.
enum class Highlight {
    empty,             // cells with nothing in them
    beasts,            // cells holding a beast
    defaultMovement,   // cards at the default movement (none once it passes `hintUpToMovement`)
    lowCards,          // cards below the level-up's level, never one its cap holds
    lowCardsNoWonder,  // the same, wonders left dark
    warBlocks,         // war blocks
};

// One skill card, end to end: the row of the game's table, with the designer's numbers from
// "SkillRules".
struct SkillRule {
    SkillName skill = SkillName::seed;
    Target target = Target::emptyCell;
    Effect effect = Effect::place;
    Closing closing = Closing::glowAndPay;
    Highlight highlight = Highlight::empty;
    // The card placed, the gain's kind, or the kind the hint's loop shows raised.
    CardType kind = CardType::food;

    int level = 0;     // the placed card's level (0: the kind's minimum), or the level a level-up gives
    int gain = 0;      // what each removed obstacle credits
    int movement = 0;  // the range for the card's next move
    int hintUpToMovement = 0;  // a movement hint lights nothing above this default movement (0: always)
    std::optional<SkillName> replaces;  // the skill whose card leaves the hand when this one comes
    // Where the hint's loop moves the target's card with its new range, on a board of 5 × 3 cells.
    std::pair<int, int> hintMoveTo{0, 0};
};

// The plainer single-skill cards' own numbers (game/skills/SingleSkillCards), from "singleCards" of
// "SkillRules": the same kinds of number as a skill card's, for a card of the same skill.
struct SingleCardRule {
    int cost = 0;      // the price in industry, which no technology lowers
    int gain = 0;      // the food the one beast pays
    int movement = 0;  // the range for the card's next move, whatever its movement now
    int from = 0;      // the only level a level-up card takes
    int level = 0;     // and the level it gives
};

const SkillRule& RuleOf(SkillName skill);
// All zero for a skill without a single card.
const SingleCardRule& SingleCardOf(SkillName skill);
// What the designer data left unusable, one line each; empty when "SkillRules" is whole.
const std::vector<std::string>& SkillRuleProblems();

// Whether the skill takes the cell at (x, y): where it does not, the card springs back unpaid.
bool Suits(const SkillRule& rule, const Board& board, int x, int y);

// What one use that took did to the board, beside the board itself.
struct SkillResult {
    std::array<int, 3> gains{0, 0, 0};  // food, industry, human; the price not included
    int merges = 0;
    int obstaclesCleared = 0;  // beasts and war blocks taken off the board
    int movement = 0;          // the range a movement skill gives the card for its next move
};
// Plays the skill on a cell it suits (see Suits), merges included, as the game then resolves it.
SkillResult Apply(const SkillRule& rule, Board& board, int x, int y);

// The level a card of `kind` comes in at when a skill places it at `asked` (0: the minimum): the
// minimum wins over the cap where the two disagree.
int PlacedLevel(const Board& board, CardType kind, int asked);

}  // namespace epochs::rules
