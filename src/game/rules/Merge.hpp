// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "game/rules/BoardCells.hpp"

namespace epochs::rules {

// The fewest equal cards that merge.
inline constexpr int kMergeSize = 3;

// The four-connected group of cards of the kind and level of the card at (x, y), in the order the
// board's flood fill reaches them: depth first, looking above, left, right and below. The card itself
// joins when a neighbour reaches back to it, so a card with no equal neighbour has an empty group.
// Worked out for every move the bot weighs, so it lives on the stack: a group is at most the board.
struct Group {
    std::array<std::pair<int, int>, Board::kCells> cells;
    std::size_t size = 0;
};
Group GroupAt(const Board& board, int x, int y);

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
