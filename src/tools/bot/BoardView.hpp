// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include "game/model/Enums.hpp"
#include "game/rules/BoardCells.hpp"
#include "game/rules/Merge.hpp"

namespace epochs::bot {

// What a player sees of the game when choosing a move: the cards and the rules' numbers, the counters.
struct BoardView : rules::Board {
    using Cell = rules::Cell;

    int food = 0;
    int industry = 0;
    int human = 0;
    int foodCost = 1;
    int nextThreshold = 1;
    // The human points the technologies still to buy cost beyond what the counter holds, and the pace
    // at which the game has earned them so far: together, how long a lasting gain has left to pay.
    int humanToWin = 0;
    double humanPerRound = 1.0;

    friend bool operator==(const BoardView&, const BoardView&) = default;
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
// The same into a list the caller keeps between searches, emptied first.
void LegalMoves(const BoardView& board, std::vector<Move>& moves);
void LegalMovesFrom(const BoardView& board, int x, int y, std::vector<Move>& moves);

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
