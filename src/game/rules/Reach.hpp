// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdlib>

#include "game/rules/BoardCells.hpp"

namespace epochs::rules {

// Whether a card may move onto a cell, there or by a swap with what stands there: not a lock, a cloud,
// a beast or a war block.
inline bool Enterable(const Cell& cell) {
    return !cell.blocked && !(cell.card && (cell.kind == CardType::beast || cell.kind == CardType::warBlock));
}

// Whether a held card may be dropped on a cell: one it may enter, or an outgoing card's. Only the drop
// takes the latter: the bot's moves and the jam test leave a card that is going alone.
inline bool Droppable(const Cell& cell) {
    return Enterable(cell) || cell.outgoing;
}

// Calls `visit(x, y)` for every cell within `movement` steps (Manhattan distance) of (x, y) that
// passes `open`, the card's own cell included, columns first and rows within each: the range ignores
// paths, so cards in between do not shadow a cell. `board` is anything with `at(x, y)` giving a Cell
// (see GroupFrom); only the cells in range are read.
template <class Cells, class Open, class Visit>
void ForEachWithin(const Cells& board, int x, int y, int movement, Open&& open, Visit&& visit) {
    if (movement < 0) return;
    const int lastColumn = std::min(Board::kColumns - 1, x + movement);
    const int lastRow = std::min(Board::kRows - 1, y + movement);
    for (int tx = std::max(0, x - movement); tx <= lastColumn; ++tx) {
        for (int ty = std::max(0, y - movement); ty <= lastRow; ++ty) {
            if (std::abs(tx - x) + std::abs(ty - y) > movement || !open(board.at(tx, ty))) continue;
            visit(tx, ty);
        }
    }
}

// The cells a card at (x, y) may move to: the bot's moves and the jam test.
template <class Visit>
void ForEachReachable(const Board& board, int x, int y, int movement, Visit&& visit) {
    ForEachWithin(board, x, y, movement, Enterable, visit);
}

// The cells a card held at (x, y) may be dropped on: the game's drop range and its highlight.
template <class Cells, class Visit>
void ForEachDroppable(const Cells& board, int x, int y, int movement, Visit&& visit) {
    ForEachWithin(board, x, y, movement, Droppable, visit);
}

}  // namespace epochs::rules
