// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <utility>

#include "game/rules/BoardCells.hpp"

namespace epochs::rules {

// The fewest equal cards that merge.
inline constexpr int kMergeSize = 3;

// A four-connected group of cards of one kind and level, in the order the board's flood fill reaches
// them: depth first, looking above, left, right and below. Worked out for every move the bot weighs
// and every card the game places, so it lives with its caller: a group is at most the board.
struct Group {
    std::array<std::pair<int, int>, Board::kCells> cells;
    std::size_t size = 0;
};

namespace detail {

// A cell is marked as it is appended, which is the scan's own test (a card already in the list is not
// appended twice); a marked cell is not read again.
template <class Cells>
void Reach(const Cells& board, CardType kind, int level, int x, int y, std::array<bool, Board::kCells>& seen,
           Group& group) {
    constexpr std::array<std::pair<int, int>, 4> kSteps{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
    for (const auto& [dx, dy] : kSteps) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (!Board::OnBoard(nx, ny)) continue;
        const auto index = static_cast<std::size_t>(nx * Board::kRows + ny);
        if (seen[index]) continue;
        const Cell& next = board.at(nx, ny);
        if (!next.card || next.kind != kind || next.level != level) continue;
        seen[index] = true;
        group.cells[group.size++] = {nx, ny};
        Reach(board, kind, level, nx, ny, seen, group);
    }
}

}  // namespace detail

// The group of cards of `kind` and `level` that the flood fill from (x, y) reaches, into the caller's
// `group`. The cell itself is no different from any other: it joins when it holds such a card and a
// neighbour reaches back to it, so a card with no equal neighbour has an empty group. The game's merge
// scan starts from a card's record. Empty for a kind that never merges.
// `board` is anything with `at(x, y)` giving a Cell: a Board, or the game's matrix read cell by cell,
// which then reads only the cells the search looks at.
template <class Cells>
void GroupFrom(const Cells& board, int x, int y, CardType kind, int level, Group& group) {
    group.size = 0;
    if (!IsResource(kind)) return;
    std::array<bool, Board::kCells> seen{};
    detail::Reach(board, kind, level, x, y, seen, group);
}

// The group of the card at (x, y): of its kind and level.
inline Group GroupAt(const Board& board, int x, int y) {
    Group group;
    const Cell& seed = board.at(x, y);
    if (seed.card) GroupFrom(board, x, y, seed.kind, seed.level, group);
    return group;
}

}  // namespace epochs::rules
