// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdlib>

#include "game/rules/BoardCells.hpp"

namespace epochs::rules {

// Whether a held card may be dropped on a cell, moving there or swapping with what stands there: not
// a lock, a cloud, a beast or a war block.
inline bool Enterable(const Cell& cell) {
    return !cell.blocked && !(cell.card && (cell.kind == CardType::beast || cell.kind == CardType::warBlock));
}

// Calls `visit(x, y)` for every enterable cell within `movement` steps (Manhattan distance) of (x, y),
// the card's own cell included, columns first and rows within each: the range ignores paths, so cards
// in between do not shadow a cell.
template <class Visit>
void ForEachReachable(const Board& board, int x, int y, int movement, Visit&& visit) {
    if (movement < 0) return;
    const int lastColumn = std::min(Board::kColumns - 1, x + movement);
    const int lastRow = std::min(Board::kRows - 1, y + movement);
    for (int tx = std::max(0, x - movement); tx <= lastColumn; ++tx) {
        for (int ty = std::max(0, y - movement); ty <= lastRow; ++ty) {
            if (std::abs(tx - x) + std::abs(ty - y) > movement || !Enterable(board.at(tx, ty))) continue;
            visit(tx, ty);
        }
    }
}

}  // namespace epochs::rules
