// SPDX-License-Identifier: MIT
#pragma once

#include "game/rules/BoardCells.hpp"

namespace epochs {

// The board as the rules see it: the cards on the board's matrix and the game data's caps, minimum
// levels, merge bonuses and default movement. A lock, a cloud, a card being drawn into a merge and a
// beast or war block on its way out are blocked cells: nothing may enter them or be played on them.
// An empty board when there is no board.
rules::Board ReadBoard();

}  // namespace epochs
