// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "game/rules/BoardCells.hpp"

namespace epochs::rules {

// Whether some cards stand in a group of three or more equal resource cards already.
bool AnyGroup(const Board& board);

// A jammed board: no cell free for a new card, and no single move that merges. Only a long chain of
// swaps, which a person rarely sees, would get it going again.
bool Jammed(const Board& board);

// Where each cell's card comes from in a new deal: `from[i]` is the cell whose card moves to cell i.
using Deal = std::array<int, Board::kCells>;

// A new order of the resource cards among their own cells, drawn by `draw` (a number in [0, n) for n),
// such that no three equal cards stand together and some single move merges; at most `tries` orders
// are drawn, nothing when none did. Every other cell keeps what it holds.
template <typename Draw>
std::optional<Deal> ShuffledDeal(const Board& board, int tries, Draw draw);

// The cells the way out of a jam clears when no deal would do, at most `count`: the beasts and war
// blocks first, which neither move nor merge, then the resource cards of the lowest level, column by
// column. Wonders and rockets stay: they earn by standing.
std::vector<std::pair<int, int>> CellsToClear(const Board& board, int count);

template <typename Draw>
std::optional<Deal> ShuffledDeal(const Board& board, int tries, Draw draw) {
    std::vector<int> cells;
    for (int i = 0; i < Board::kCells; ++i) {
        const Cell& cell = board.cells[static_cast<std::size_t>(i)];
        if (cell.card && !cell.blocked && IsResource(cell.kind)) cells.push_back(i);
    }
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::vector<int> order = cells;
        for (std::size_t i = order.size(); i > 1; --i)
            std::swap(order[i - 1], order[static_cast<std::size_t>(draw(static_cast<int>(i)))]);
        Board dealt = board;
        Deal from{};
        for (std::size_t i = 0; i < from.size(); ++i) from[i] = static_cast<int>(i);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const auto to = static_cast<std::size_t>(cells[i]);
            dealt.cells[to] = board.cells[static_cast<std::size_t>(order[i])];
            from[to] = order[i];
        }
        if (!AnyGroup(dealt) && !Jammed(dealt)) return from;
    }
    return std::nullopt;
}

}  // namespace epochs::rules
