// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/BoardCells.hpp"

namespace epochs {

class GridSystem;

// Cell (x, y) of the board's matrix as the rules see it. A lock, a cloud, a card being drawn into a
// merge and a beast or war block on its way out are blocked cells: nothing may enter them or be
// played on them; an outgoing card that is no beast or war block is also `outgoing`.
rules::Cell ReadCell(const GridSystem& grid, int x, int y);

// The board as the rules see it: the cells and the game data's caps, minimum levels, merge bonuses
// and default movement. An empty board when there is no board.
rules::Board ReadBoard();

// The board's matrix read cell by cell, only where a search looks: the merge scan and the drop range
// read a few cells of it each, many times a minute. Every cell is empty when there is no board.
class MatrixCells {
  public:
    explicit MatrixCells(const GridSystem* grid) : grid_(grid) {}
    rules::Cell at(int x, int y) const { return grid_ != nullptr ? ReadCell(*grid_, x, y) : rules::Cell{}; }

  private:
    const GridSystem* grid_;
};

}  // namespace epochs
