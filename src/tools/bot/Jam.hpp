// SPDX-License-Identifier: MIT
#pragma once

#include "tools/bot/BoardView.hpp"

namespace epochs::bot {

// A jammed board: no cell free for a new card, and no single move that merges. Only a chain of
// swaps, which a person rarely sees, gets such a board going again.
bool Jammed(const BoardView& board);

}  // namespace epochs::bot
