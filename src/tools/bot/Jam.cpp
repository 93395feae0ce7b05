// SPDX-License-Identifier: MIT
#include "tools/bot/Jam.hpp"

#include <algorithm>

namespace epochs::bot {

// Scans the cells first, so moves are simulated only on a full board; a blocked cell counts as
// taken.
bool Jammed(const BoardView& board) {
    const bool full = std::none_of(board.cells.begin(), board.cells.end(),
                                   [](const BoardView::Cell& c) { return !c.card && !c.blocked; });
    if (!full) return false;
    const std::vector<Move> moves = LegalMoves(board);
    // With no legal moves this is true, so the board counts as jammed.
    return std::none_of(moves.begin(), moves.end(),
                        [&](const Move& move) { return Simulate(board, move).merges > 0; });
}

}  // namespace epochs::bot
