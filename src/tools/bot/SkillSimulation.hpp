// SPDX-License-Identifier: MIT
#pragma once

#include "tools/bot/BoardView.hpp"

namespace epochs::bot {

// What one use of a held skill card on one cell would do, as the card's own rules and the board's
// merges would resolve it. `valid` is false where the card would spring back unpaid.
struct SkillOutcome {
    bool valid = false;
    std::array<int, 3> gains{0, 0, 0};  // food, industry, human; the price not included
    int merges = 0;
    int obstaclesCleared = 0;  // beasts and war blocks taken off the board
    int movement = 0;          // the range a movement skill gives the card for its next move
    BoardView after;
};
SkillOutcome SimulateSkill(const BoardView& board, SkillName skill, int x, int y);
// The same into an outcome the caller keeps from cell to cell; whether the use is valid. Where it is
// not, `into` is left as it was.
bool SimulateSkill(const BoardView& board, SkillName skill, int x, int y, SkillOutcome& into);

}  // namespace epochs::bot
