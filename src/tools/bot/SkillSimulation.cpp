// SPDX-License-Identifier: MIT
#include "tools/bot/SkillSimulation.hpp"

#include "game/rules/SkillRules.hpp"

namespace epochs::bot {

// Tries a skill card on a copy of the board, so the caller's board stays untouched; where the card
// does not suit the cell, the outcome returned is a fresh one with `valid` false.
SkillOutcome SimulateSkill(const BoardView& board, SkillName skill, int x, int y) {
    SkillOutcome outcome;
    SimulateSkill(board, skill, x, y, outcome);
    return outcome;
}

bool SimulateSkill(const BoardView& board, SkillName skill, int x, int y, SkillOutcome& into) {
    const rules::SkillRule& rule = rules::RuleOf(skill);
    // Leaves before the first write, so a reused `into` still shows the previous use.
    if (!rules::Suits(rule, board, x, y)) return false;
    into.valid = true;
    into.after = board;
    const rules::SkillResult result = rules::Apply(rule, into.after, x, y);
    into.gains = result.gains;
    into.merges = result.merges;
    into.obstaclesCleared = result.obstaclesCleared;
    into.movement = result.movement;
    return true;
}

}  // namespace epochs::bot
