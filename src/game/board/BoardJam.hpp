// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <utility>
#include <vector>

#include "game/board/GridSystem.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// What the jam rule reads of one cell: plain data, so that the rule can be tried on any board.
struct JamCell {
    bool card = false;     // a card stands here, of any kind
    bool blocked = false;  // a cloud, the lesson's blocker, or a card on its way out: nothing enters
    CardType kind = CardType::food;
    int level = 0;
    int movement = 0;
};
using JamBoard = std::array<JamCell, GridSystem::kColumns * GridSystem::kRows>;

inline JamCell& JamAt(JamBoard& board, int x, int y) {
    return board[static_cast<std::size_t>(x * GridSystem::kRows + y)];
}
inline const JamCell& JamAt(const JamBoard& board, int x, int y) {
    return board[static_cast<std::size_t>(x * GridSystem::kRows + y)];
}

// The board as it stands now; an empty board when there is none.
JamBoard ReadJamBoard();

// A jammed board: no cell free for a new card, and no single move that merges. Only a long chain of
// swaps, which a person rarely sees, would get it going again.
bool Jammed(const JamBoard& board);

// Whether some cards stand in a group of three or more equal resource cards already.
bool AnyGroup(const JamBoard& board);

// A new order of the resource cards among their own cells, drawn by `draw` (a number in [0, n) for n),
// such that no three equal cards stand together and some single move merges; at most `tries` orders
// are drawn. `to[i]` is the cell whose card moves to cell i (cell index x × 8 + y); nothing when no
// drawn order did.
template <typename Draw>
std::optional<std::array<int, GridSystem::kColumns * GridSystem::kRows>> ShuffledOrder(const JamBoard& board,
                                                                                       int tries, Draw draw);

// The cells the way out of a jam clears when no order would do, at most `count`: the beasts and war blocks
// first, which neither move nor merge, then the resource cards of the lowest level, column by column. Wonders
// and rockets stay: they earn by standing.
std::vector<std::pair<int, int>> CellsToClear(const JamBoard& board, int count);

template <typename Draw>
std::optional<std::array<int, GridSystem::kColumns * GridSystem::kRows>> ShuffledOrder(const JamBoard& board,
                                                                                       int tries, Draw draw) {
    std::vector<int> cells;
    for (int i = 0; i < GridSystem::kColumns * GridSystem::kRows; ++i) {
        const JamCell& cell = board[static_cast<std::size_t>(i)];
        if (cell.card && !cell.blocked && IsResource(cell.kind)) cells.push_back(i);
    }
    for (int attempt = 0; attempt < tries; ++attempt) {
        std::vector<int> from = cells;
        for (std::size_t i = from.size(); i > 1; --i)
            std::swap(from[i - 1], from[static_cast<std::size_t>(draw(static_cast<int>(i)))]);
        JamBoard shuffled = board;
        std::array<int, GridSystem::kColumns * GridSystem::kRows> to{};
        for (std::size_t i = 0; i < to.size(); ++i) to[i] = static_cast<int>(i);
        for (std::size_t i = 0; i < cells.size(); ++i) {
            shuffled[static_cast<std::size_t>(cells[i])] = board[static_cast<std::size_t>(from[i])];
            to[static_cast<std::size_t>(cells[i])] = from[i];
        }
        if (!AnyGroup(shuffled) && !Jammed(shuffled)) return to;
    }
    return std::nullopt;
}

}  // namespace epochs
