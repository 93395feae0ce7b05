// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "game/rules/BoardCells.hpp"
#include "game/rules/Groups.hpp"

namespace epochs::rules {

// What a merge of `count` cards of `level` credits to the kind's counter, the technologies' bonus
// included.
int MergeValue(CardType kind, int count, int level, int extraFood, int extraHuman);

// The gains and merges a card newly standing at (x, y) sets off, chains included: each group of three
// or more is drawn into the cell, credited, and replaced by one card of the next level (capped) at the
// default movement, which may complete the next group.
struct Merges {
    std::array<int, 3> gains{0, 0, 0};  // food, industry, human
    int merges = 0;
};
void Resolve(Board& board, int x, int y, Merges& merges);

}  // namespace epochs::rules
