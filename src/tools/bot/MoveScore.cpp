// SPDX-License-Identifier: MIT
#include "tools/bot/MoveScore.hpp"

#include <algorithm>
#include <bit>

namespace epochs::bot {

namespace {

constexpr int kRows = BoardView::kRows;
// What the pairs a move leaves are worth against the merges it makes.
constexpr double kPromiseShare = 0.35;

bool Same(const BoardView::Cell& a, const BoardView::Cell& b) {
    return b.card && b.kind == a.kind && b.level == a.level;
}

// The worth of the pairs a cell forms with its right and lower neighbours (null off the board);
// false when it forms none. One formula for the whole board's promise and for the scorer's patches,
// so that both add the very same numbers.
bool PairsOf(const BoardView::Cell& cell, const BoardView::Cell* right, const BoardView::Cell* below,
             const Weights& weights, double& worth) {
    if (!cell.card || !IsResource(cell.kind)) return false;
    int pairs = 0;
    if (right != nullptr && Same(cell, *right)) ++pairs;
    if (below != nullptr && Same(cell, *below)) ++pairs;
    if (pairs == 0) return false;
    worth = pairs * weights[static_cast<std::size_t>(cell.kind)] * cell.level;
    return true;
}

const BoardView::Cell* RightOf(const BoardView& board, int index) {
    return index + kRows < BoardView::kCells ? &board.cells[static_cast<std::size_t>(index + kRows)]
                                             : nullptr;
}

const BoardView::Cell* BelowOf(const BoardView& board, int index) {
    return (index + 1) % kRows != 0 ? &board.cells[static_cast<std::size_t>(index + 1)] : nullptr;
}

}  // namespace

// Food is worth more the fewer rounds it lasts; human points buy the technologies that move the game
// on; industry pays for skill cards.
Weights WeightsOf(const BoardView& board) {
    const double roundsLeft = static_cast<double>(board.food) / std::max(1, board.foodCost);
    const double hunger = std::clamp((20.0 - roundsLeft) / 20.0, 0.0, 1.0);
    return {1.0 + 4.0 * hunger * hunger, 0.3, 1.2 - 0.6 * hunger};
}

double Promise(const BoardView& board, const Weights& weights) {
    double promise = 0.0;
    for (int i = 0; i < BoardView::kCells; ++i) {
        double worth = 0.0;
        if (PairsOf(board.cells[static_cast<std::size_t>(i)], RightOf(board, i), BelowOf(board, i), weights,
                    worth))
            promise += worth;
    }
    return promise;
}

double ScoreBySimulation(const BoardView& board, const Weights& weights, const Move& move) {
    const MoveOutcome outcome = Simulate(board, move);
    double score = 0.0;
    for (std::size_t k = 0; k < 3; ++k) score += weights[k] * outcome.gains[k];
    return score + kPromiseShare * Promise(outcome.after, weights);
}

namespace {

// Equal cards share a key: the kind and the level. Empty cells have none.
std::uint64_t KeyOf(const BoardView::Cell& cell) {
    if (!cell.card) return 0;
    return (static_cast<std::uint64_t>(cell.kind) + 1) << 32 | static_cast<std::uint32_t>(cell.level);
}

CardType KindOf(std::uint64_t key) {
    return static_cast<CardType>((key >> 32) - 1);
}

int LevelOf(std::uint64_t key) {
    return static_cast<int>(static_cast<std::uint32_t>(key));
}

}  // namespace

void MoveScorer::Reset(const BoardView& board) {
    board_ = &board;
    aloneFrom_ = -1;
    weights_ = WeightsOf(board);
    keys_.fill(0);
    for (int i = 0; i < kCells; ++i)
        keys_[static_cast<std::size_t>(GridAt(i))] = KeyOf(board.cells[static_cast<std::size_t>(i)]);
    paired_ = 0;
    sumBefore_[0] = 0.0;
    for (int i = 0; i < kCells; ++i) {
        const auto at = static_cast<std::size_t>(i);
        double& sum = sumBefore_[at + 1];
        sum = sumBefore_[at];
        if (PairsAt(i, worth_[at])) {
            paired_ |= std::uint64_t{1} << i;
            sum += worth_[at];
        }
    }
}

bool MoveScorer::PairsAt(int index, double& worth) const {
    const auto at = static_cast<std::size_t>(GridAt(index));
    const Key key = keys_[at];
    if (key == 0 || !IsResource(KindOf(key))) return false;
    const int pairs = (keys_[at + kSide] == key ? 1 : 0) + (keys_[at + 1] == key ? 1 : 0);
    if (pairs == 0) return false;
    // The very product the whole board's promise takes.
    worth = pairs * weights_[static_cast<std::size_t>(KindOf(key))] * LevelOf(key);
    return true;
}

bool MoveScorer::Merges(int at) const {
    const auto cell = static_cast<std::size_t>(at);
    const Key key = keys_[cell];
    if (key == 0 || !IsResource(KindOf(key))) return false;
    // Three equal cards joined: two beside this one, or one beside it with another beside that one.
    const auto equalBeside = [this, key](std::size_t c, std::size_t& one) {
        int count = 0;
        for (const std::size_t next : {c - 1, c - kSide, c + kSide, c + 1}) {
            if (keys_[next] == key) {
                ++count;
                one = next;
            }
        }
        return count;
    };
    std::size_t neighbour = 0;
    const int beside = equalBeside(cell, neighbour);
    if (beside != 1) return beside > 1;
    std::size_t ignored = 0;
    return equalBeside(neighbour, ignored) > 1;
}

double MoveScorer::Score(const Move& move) const {
    const int from = move.fromX * kRows + move.fromY;
    const int to = move.toX * kRows + move.toY;
    const int gridFrom = GridAt(from);
    const int gridTo = GridAt(to);
    std::swap(keys_[static_cast<std::size_t>(gridFrom)], keys_[static_cast<std::size_t>(gridTo)]);
    double score = 0.0;
    if (Alone(gridTo) && keys_[static_cast<std::size_t>(gridFrom)] == 0) {
        // A card moved onto an empty cell where no neighbour equals it changes no pair there: every such
        // move of the card leaves the same pairs, those of the board without it, and scores the same.
        if (aloneFrom_ != from) {
            aloneFrom_ = from;
            aloneScore_ = SwapScore(from, to);
        }
        score = aloneScore_;
    } else if (Merges(gridTo) || Merges(gridFrom)) {
        score = ScoreBySimulation(*board_, weights_, move);
    } else {
        score = SwapScore(from, to);
    }
    std::swap(keys_[static_cast<std::size_t>(gridFrom)], keys_[static_cast<std::size_t>(gridTo)]);
    return score;
}

bool MoveScorer::Alone(int at) const {
    const auto cell = static_cast<std::size_t>(at);
    const Key key = keys_[cell];
    return keys_[cell - 1] != key && keys_[cell - kSide] != key && keys_[cell + kSide] != key &&
           keys_[cell + 1] != key;
}

double MoveScorer::SwapScore(int from, int to) const {
    // No merge, so no gains: the pairs change only at the two cells and at the cells left of and above
    // them, and the pairs before the first of those add up as on the board.
    std::uint64_t changed = 0;
    std::uint64_t pairedThere = 0;
    int first = kCells;
    for (const int cell : {from, to}) {
        for (const int index : {cell, cell - kRows, cell % kRows != 0 ? cell - 1 : -1}) {
            if (index < 0) continue;
            const std::uint64_t bit = std::uint64_t{1} << index;
            changed |= bit;
            first = std::min(first, index);
            if (PairsAt(index, changedWorth_[static_cast<std::size_t>(index)])) pairedThere |= bit;
        }
    }
    double promise = sumBefore_[static_cast<std::size_t>(first)];
    const std::uint64_t paired = ((paired_ & ~changed) | pairedThere) & (~std::uint64_t{0} << first);
    for (std::uint64_t left = paired; left != 0; left &= left - 1) {
        const int index = std::countr_zero(left);
        const auto at = static_cast<std::size_t>(index);
        promise += (changed >> index & 1) != 0 ? changedWorth_[at] : worth_[at];
    }
    return kPromiseShare * promise;
}

}  // namespace epochs::bot
