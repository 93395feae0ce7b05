// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>

#include "game/model/Enums.hpp"

namespace epochs::rules {

// The board as plain data: what lies in each cell, and the game data's numbers that the rules of moves,
// merges and skills read. The game builds it from its scene; the bot keeps one and plays it forward.
struct Cell {
    bool card = false;     // a card lies here
    bool blocked = false;  // a lock, a cloud or a card on its way out: nothing may enter or be played
    CardType kind = CardType::food;
    int level = 0;
    int movement = 0;
    // With `blocked`: a card on its way out that is no beast or war block (one drawn into a merge, a
    // paid-out rocket). It stands on its cell until it has gone, and a card held meanwhile may be
    // dropped there: the drop swaps with it.
    bool outgoing = false;
    friend bool operator==(const Cell&, const Cell&) = default;
};

struct Board {
    static constexpr int kColumns = 6;
    static constexpr int kRows = 8;
    static constexpr int kCells = kColumns * kRows;

    std::array<Cell, kCells> cells{};
    std::array<int, 3> caps{1, 1, 1};       // food, industry, human
    std::array<int, 3> minLevels{1, 1, 1};  // the level new cards of each kind start at
    int extraFood = 0;
    int extraHuman = 0;
    int defaultMovement = 1;

    friend bool operator==(const Board&, const Board&) = default;

    // Cell (x, y) is entry x × 8 + y, as the board's matrix stores it.
    Cell& at(int x, int y) { return cells[static_cast<std::size_t>(x * kRows + y)]; }
    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(x * kRows + y)]; }
    static bool OnBoard(int x, int y) { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }

    int CapOf(CardType kind) const { return caps[static_cast<std::size_t>(kind)]; }
    int MinimumOf(CardType kind) const { return minLevels[static_cast<std::size_t>(kind)]; }
};

inline bool IsEmpty(const Cell& cell) {
    return !cell.card && !cell.blocked;
}

inline bool HoldsKind(const Cell& cell, CardType kind) {
    return cell.card && cell.kind == kind;
}

}  // namespace epochs::rules
