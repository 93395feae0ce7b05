// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include "game/model/Enums.hpp"

namespace epochs::bot {

// What a player sees of the game when choosing a move: the cards, the counters, the caps.
struct BoardView {
    static constexpr int kColumns = 6;
    static constexpr int kRows = 8;

    struct Cell {
        bool card = false;     // a card lies here
        bool blocked = false;  // a lock or a cloud: nothing may enter
        CardType kind = CardType::food;
        int level = 0;
        int movement = 0;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    std::array<Cell, kColumns * kRows> cells{};
    int food = 0;
    int industry = 0;
    int human = 0;
    int foodCost = 1;
    int nextThreshold = 1;
    std::array<int, 3> caps{1, 1, 1};       // food, industry, human
    std::array<int, 3> minLevels{1, 1, 1};  // the level new cards of each kind start at
    int extraFood = 0;
    int extraHuman = 0;
    int defaultMovement = 1;
    // The human points the technologies still to buy cost beyond what the counter holds, and the pace
    // at which the game has earned them so far: together, how long a lasting gain has left to pay.
    int humanToWin = 0;
    double humanPerRound = 1.0;

    friend bool operator==(const BoardView&, const BoardView&) = default;

    Cell& at(int x, int y) { return cells[static_cast<std::size_t>(x * kRows + y)]; }
    const Cell& at(int x, int y) const { return cells[static_cast<std::size_t>(x * kRows + y)]; }
    static bool OnBoard(int x, int y) { return x >= 0 && x < kColumns && y >= 0 && y < kRows; }
};

// A skill card the hand shows, with the price its label reads.
struct HandCard {
    SkillName skill = SkillName::seed;
    int cost = 0;
};

// A drag of the card in one cell to another, as the board allows it: within the card's movement, onto
// an empty cell (a move) or another movable card (a swap).
struct Move {
    int fromX = 0;
    int fromY = 0;
    int toX = 0;
    int toY = 0;
};

std::vector<Move> LegalMoves(const BoardView& board);
// The same for the card in one cell only.
std::vector<Move> LegalMovesFrom(const BoardView& board, int x, int y);

// What merges a move sets off at once, chains included, as the board would resolve them.
struct MoveOutcome {
    std::array<int, 3> gains{0, 0, 0};  // food, industry, human
    int merges = 0;
    BoardView after;
};
MoveOutcome Simulate(const BoardView& board, const Move& move);
// The merges a card newly standing at (x, y) sets off, chains included.
MoveOutcome ResolveAt(const BoardView& board, int x, int y);

}  // namespace epochs::bot
