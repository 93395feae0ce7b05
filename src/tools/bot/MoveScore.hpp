// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>

#include "tools/bot/BoardView.hpp"

namespace epochs::bot {

// How much one point of each counter is worth now: food, industry, human.
using Weights = std::array<double, 3>;
Weights WeightsOf(const BoardView& board);

// Pairs of equal cards are merges waiting for a third: worth a part of what the merge would pay.
double Promise(const BoardView& board, const Weights& weights);

// What a plain move is worth on `board`: its merges' gains by the weights, and the pairs it leaves.
double ScoreBySimulation(const BoardView& board, const Weights& weights, const Move& move);

// The same scores for every move from one board, without playing each move out on a copy of the board.
// Most moves merge nothing: such a move only swaps two cells, and changes the pairs only beside them,
// so the scorer keeps the board's pairs and adds them up again with those few changed. A move that
// merges is played out in full. Every score is the same number, to the last bit, as
// ScoreBySimulation gives, since the same pairs are added in the same order.
//
// The scorer also answers for a board that differs from its own only in one card's movement (what a
// movement skill does), since a move resets the moved card's movement whatever it was.
class MoveScorer {
  public:
    // Takes the board to score moves on; it must outlive the scorer's use.
    void Reset(const BoardView& board);
    const Weights& weights() const { return weights_; }
    double Score(const Move& move) const;

  private:
    static constexpr int kCells = BoardView::kCells;
    // The cells as keys on a grid with a border of empty cells, so that a neighbour is always there
    // to look at: a card's key is its kind and level, which equal cards share; an empty, locked or
    // clouded cell's is 0.
    static constexpr int kSide = BoardView::kRows + 2;
    static constexpr int kGrid = (BoardView::kColumns + 2) * kSide;
    using Key = std::uint64_t;
    static int GridAt(int index) {
        const auto cell = static_cast<unsigned>(index);
        constexpr auto kRows = static_cast<unsigned>(BoardView::kRows);
        return static_cast<int>((cell / kRows + 1) * kSide + cell % kRows + 1);
    }

    // With the move's two cells swapped in `keys_`: whether the card at grid cell `at` stands in a
    // group of three or more equal cards, which the board merges; the score of a move that merges
    // nothing.
    bool Merges(int at) const;
    // Whether no neighbour of grid cell `at` equals the card there.
    bool Alone(int at) const;
    double SwapScore(int from, int to) const;
    // The worth of the pairs the cell forms with its right and lower neighbours on the swapped grid;
    // false when it forms none.
    bool PairsAt(int index, double& worth) const;

    const BoardView* board_ = nullptr;
    Weights weights_{};
    mutable std::array<Key, kGrid> keys_{};
    // What each cell's pairs are worth, which cells have any, and the sum of those before each cell, in
    // the order the promise adds them.
    std::array<double, kCells> worth_{};
    std::uint64_t paired_ = 0;
    std::array<double, kCells + 1> sumBefore_{};
    // The worth of the cells a move changes.
    mutable std::array<double, kCells> changedWorth_{};
    // The score every move of one card onto an empty cell away from its equals shares, and that card's
    // cell (-1 before the first such move is scored).
    mutable int aloneFrom_ = -1;
    mutable double aloneScore_ = 0.0;
};

}  // namespace epochs::bot
