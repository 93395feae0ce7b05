// SPDX-License-Identifier: MIT
#include "tools/bot/SkillSimulation.hpp"

#include "game/rules/SkillRules.hpp"

namespace epochs::bot {

SkillOutcome SimulateSkill(const BoardView& board, SkillName skill, int x, int y) {
    SkillOutcome outcome;
    const rules::SkillRule& rule = rules::RuleOf(skill);
    if (!rules::Suits(rule, board, x, y)) return outcome;
    outcome.valid = true;
    outcome.after = board;
    const rules::SkillResult result = rules::Apply(rule, outcome.after, x, y);
    outcome.gains = result.gains;
    outcome.merges = result.merges;
    outcome.obstaclesCleared = result.obstaclesCleared;
    outcome.movement = result.movement;
    return outcome;
}

}  // namespace epochs::bot
