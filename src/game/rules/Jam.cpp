// SPDX-License-Identifier: MIT
#include "game/rules/Jam.hpp"

#include <algorithm>

#include "game/rules/Merge.hpp"
#include "game/rules/Reach.hpp"

namespace epochs::rules {

namespace {

// Tells whether a full board can still go on, and picks the cells to empty when it cannot. InGroup
// asks whether the card on a cell stands in a group large enough to merge. AnyGroup puts that to
// the board as it lies, while Jammed has MergesFrom ask it after each swap a card could make.
// CellsToClear works apart from these: it ranks cells and returns their places, leaving the board
// as it was.
bool InGroup(const Board& board, int x, int y) {
    return GroupAt(board, x, y).size >= static_cast<std::size_t>(kMergeSize);
}

bool Obstacle(const Cell& cell) {
    return cell.card && (cell.kind == CardType::beast || cell.kind == CardType::warBlock);
}

// Whether any drop of the card at (x, y) within its reach merges: on a full board every drop is a swap.
bool MergesFrom(Board& board, int x, int y) {
    const Cell from = board.at(x, y);
    if (!from.card || from.blocked || from.movement <= 0) return false;
    bool merges = false;
    ForEachReachable(board, x, y, from.movement, [&](int tx, int ty) {
        // The walk cannot be stopped from here, so once a merge is found the remaining visits do
        // nothing.
        if (merges || (tx == x && ty == y)) return;
        std::swap(board.at(x, y), board.at(tx, ty));
        // Both ends count: the card swapped back to (x, y) may complete a group there.
        merges = InGroup(board, tx, ty) || InGroup(board, x, y);
        // Undone before the next visit, because the walk and the later cells read this same board.
        std::swap(board.at(x, y), board.at(tx, ty));
    });
    return merges;
}

}  // namespace

bool AnyGroup(const Board& board) {
    for (int x = 0; x < Board::kColumns; ++x) {
        for (int y = 0; y < Board::kRows; ++y) {
            if (InGroup(board, x, y)) return true;
        }
    }
    return false;
}

bool Jammed(const Board& board) {
    if (std::any_of(board.cells.begin(), board.cells.end(), IsEmpty)) return false;
    // MergesFrom swaps cards in place, so it works on a copy.
    Board scratch = board;
    for (int x = 0; x < Board::kColumns; ++x) {
        for (int y = 0; y < Board::kRows; ++y) {
            if (MergesFrom(scratch, x, y)) return false;
        }
    }
    return true;
}

std::vector<std::pair<int, int>> CellsToClear(const Board& board, int count) {
    struct Candidate {
        int rank;  // obstacles first, then by level
        int x;
        int y;
    };
    std::vector<Candidate> candidates;
    for (int x = 0; x < Board::kColumns; ++x) {
        for (int y = 0; y < Board::kRows; ++y) {
            const Cell& cell = board.at(x, y);
            if (!cell.card || cell.blocked) continue;
            if (Obstacle(cell)) {
                candidates.push_back({0, x, y});
            } else if (IsResource(cell.kind)) {
                // A level 1 card ranks 2, behind the obstacles at 0.
                candidates.push_back({1 + cell.level, x, y});
            }
        }
    }
    // Stable, so equal ranks keep the column by column order they were gathered in.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    std::vector<std::pair<int, int>> cells;
    for (const Candidate& c : candidates) {
        if (static_cast<int>(cells.size()) >= std::max(0, count)) break;
        cells.emplace_back(c.x, c.y);
    }
    return cells;
}

}  // namespace epochs::rules
