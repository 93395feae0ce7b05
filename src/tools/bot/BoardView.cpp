// SPDX-License-Identifier: MIT
#include "tools/bot/BoardView.hpp"

#include <utility>

#include "game/rules/Reach.hpp"

namespace epochs::bot {

namespace {

// Lists the moves a board allows and plays one out on a copy, so a search can compare results
// without touching the board it holds. Moves are gathered cell by cell, column after column, from
// cells whose card can still move. A simulated move swaps two cells and then resolves the merges
// at both ends, adding them into one outcome.
void AddMovesFrom(const BoardView& board, int x, int y, std::vector<Move>& moves) {
    const BoardView::Cell& from = board.at(x, y);
    if (!from.card || from.movement <= 0) return;
    rules::ForEachReachable(board, x, y, from.movement, [&](int tx, int ty) {
        if (tx != x || ty != y) moves.push_back({x, y, tx, ty});
    });
}

// Adds to the outcome instead of setting it, so the two calls in Simulate sum up.
void Resolve(BoardView& board, int x, int y, MoveOutcome& outcome) {
    rules::Merges merges;
    rules::Resolve(board, x, y, merges);
    for (std::size_t i = 0; i < merges.gains.size(); ++i) outcome.gains[i] += merges.gains[i];
    outcome.merges += merges.merges;
}

}  // namespace

std::vector<Move> LegalMoves(const BoardView& board) {
    std::vector<Move> moves;
    LegalMoves(board, moves);
    return moves;
}

std::vector<Move> LegalMovesFrom(const BoardView& board, int x, int y) {
    std::vector<Move> moves;
    AddMovesFrom(board, x, y, moves);
    return moves;
}

void LegalMoves(const BoardView& board, std::vector<Move>& moves) {
    moves.clear();
    for (int x = 0; x < BoardView::kColumns; ++x) {
        for (int y = 0; y < BoardView::kRows; ++y) AddMovesFrom(board, x, y, moves);
    }
}

void LegalMovesFrom(const BoardView& board, int x, int y, std::vector<Move>& moves) {
    moves.clear();
    AddMovesFrom(board, x, y, moves);
}

// Takes the move as given, without checking that it is legal.
MoveOutcome Simulate(const BoardView& board, const Move& move) {
    MoveOutcome outcome;
    outcome.after = board;
    BoardView& after = outcome.after;
    std::swap(after.at(move.fromX, move.fromY), after.at(move.toX, move.toY));
    // A range a skill gave lasts one move: whatever changed cells moves as any card again.
    for (BoardView::Cell* moved : {&after.at(move.fromX, move.fromY), &after.at(move.toX, move.toY)}) {
        if (moved->card) moved->movement = after.defaultMovement;
    }
    // The destination resolves first. The origin follows only if a card stands there by then, as
    // after a swap; a plain move leaves it empty.
    Resolve(after, move.toX, move.toY, outcome);
    if (after.at(move.fromX, move.fromY).card) Resolve(after, move.fromX, move.fromY, outcome);
    return outcome;
}

MoveOutcome ResolveAt(const BoardView& board, int x, int y) {
    MoveOutcome outcome;
    outcome.after = board;
    Resolve(outcome.after, x, y, outcome);
    return outcome;
}

}  // namespace epochs::bot
