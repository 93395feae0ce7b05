// SPDX-License-Identifier: MIT
#include "game/board/BoardJam.hpp"

#include <algorithm>
#include <cstdlib>

#include "game/board/Resource.hpp"

namespace epochs {

namespace {

// Decides whether the board can still be played and, if not, which cells to empty. ReadJamBoard
// copies the grid into plain cells; Jammed then tries the swaps of each card through MergesFrom,
// which asks InGroup whether either end now stands in a group. All of this happens on copies, so
// the scene is never touched. AnyGroup and Jammed also judge the orders that ShuffledOrder draws.
constexpr int kColumns = GridSystem::kColumns;
constexpr int kRows = GridSystem::kRows;

// Such a card cannot be swapped onto in MergesFrom, and CellsToClear takes it before any resource
// card.
bool Obstacle(const JamCell& cell) {
    return cell.card && (cell.kind == CardType::beast || cell.kind == CardType::warBlock);
}

// Whether the card at (x, y) stands in a four-connected group of three or more equal resource cards.
bool InGroup(const JamBoard& board, int x, int y) {
    const JamCell& start = JamAt(board, x, y);
    if (!start.card || start.blocked || !IsResource(start.kind)) return false;
    std::array<bool, kColumns * kRows> seen{};
    std::array<std::pair<int, int>, kColumns * kRows> stack;
    std::size_t pending = 0;
    int size = 0;
    stack[pending++] = {x, y};
    // Cells are marked when pushed, not when popped, so none is pushed twice and the stack, with
    // one place per cell, cannot overflow.
    seen[static_cast<std::size_t>(x * kRows + y)] = true;
    while (pending > 0) {
        const auto [cx, cy] = stack[--pending];
        // The third card settles it; the full size of the group is not needed.
        if (++size >= 3) return true;
        for (const auto& [dx, dy] : {std::pair{0, -1}, std::pair{-1, 0}, std::pair{1, 0}, std::pair{0, 1}}) {
            const int nx = cx + dx;
            const int ny = cy + dy;
            if (nx < 0 || nx >= kColumns || ny < 0 || ny >= kRows) continue;
            const auto index = static_cast<std::size_t>(nx * kRows + ny);
            const JamCell& next = JamAt(board, nx, ny);
            if (seen[index] || !next.card || next.blocked || next.kind != start.kind ||
                next.level != start.level)
                continue;
            seen[index] = true;
            stack[pending++] = {nx, ny};
        }
    }
    return false;
}

// Whether any drop of the card at (x, y) within its reach merges: on a full board every drop is a swap.
bool MergesFrom(JamBoard& board, int x, int y) {
    const JamCell from = JamAt(board, x, y);
    if (!from.card || from.blocked || from.movement <= 0) return false;
    const int reach = from.movement;
    for (int tx = std::max(0, x - reach); tx <= std::min(kColumns - 1, x + reach); ++tx) {
        for (int ty = std::max(0, y - reach); ty <= std::min(kRows - 1, y + reach); ++ty) {
            // Reach counts steps along rows and columns, not diagonals: with a reach of 2, the
            // cell one across and one up is in (1 + 1), the one two across and one up is out (2 +
            // 1). Away from the edges that leaves 12 targets.
            if ((tx == x && ty == y) || std::abs(tx - x) + std::abs(ty - y) > reach) continue;
            JamCell& target = JamAt(board, tx, ty);
            if (target.blocked || Obstacle(target)) continue;
            std::swap(JamAt(board, x, y), target);
            // Both ends are tested, as the card pushed back to (x, y) may complete a group there.
            const bool merges = InGroup(board, tx, ty) || InGroup(board, x, y);
            // Undone before returning, so that the next target and the next card start from the
            // same board.
            std::swap(JamAt(board, x, y), target);
            if (merges) return true;
        }
    }
    return false;
}

}  // namespace

JamBoard ReadJamBoard() {
    JamBoard board{};
    const GridSystem* grid = GridSystem::Instance;
    // Every cell is then free, which Jammed takes as not jammed.
    if (grid == nullptr) return board;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            const engine::GameObject* entry = grid->CellObject(x, y);
            if (entry == nullptr) continue;
            JamCell& cell = JamAt(board, x, y);
            const Resource* card = entry->GetComponent<Resource>();
            if (card == nullptr || !card->gridObject || !card->gridObject->obj) {
                // Something stands here that cannot be played; left unmarked, the cell would count
                // as free for a new card.
                cell.blocked = true;
                continue;
            }
            cell.card = true;
            cell.kind = card->gridObject->cardType;
            cell.level = card->gridObject->cardLevel;
            cell.movement = card->gridObject->movement;
        }
    }
    return board;
}

bool AnyGroup(const JamBoard& board) {
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            if (InGroup(board, x, y)) return true;
        }
    }
    return false;
}

bool Jammed(const JamBoard& board) {
    // One free cell is enough to rule out a jam, and past this point MergesFrom can rely on there
    // being no empty targets.
    if (std::any_of(board.begin(), board.end(), [](const JamCell& c) { return !c.card && !c.blocked; }))
        return false;
    // MergesFrom swaps cards in place, which the caller's board must not see.
    JamBoard scratch = board;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            if (MergesFrom(scratch, x, y)) return false;
        }
    }
    return true;
}

std::vector<std::pair<int, int>> CellsToClear(const JamBoard& board, int count) {
    struct Candidate {
        int rank;  // obstacles first, then by level
        int x;
        int y;
    };
    std::vector<Candidate> candidates;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            const JamCell& cell = JamAt(board, x, y);
            if (!cell.card || cell.blocked) continue;
            if (Obstacle(cell)) {
                candidates.push_back({0, x, y});
            } else if (IsResource(cell.kind)) {
                // The 1 keeps a level 0 card, at rank 1, behind the obstacles at rank 0.
                candidates.push_back({1 + cell.level, x, y});
            }
        }
    }
    // Stable, so that cards of equal rank stay in the column by column order of the scan above.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.rank < b.rank; });
    std::vector<std::pair<int, int>> cells;
    for (const Candidate& c : candidates) {
        // A negative count clears nothing, and the list is shorter than count when candidates run
        // out.
        if (static_cast<int>(cells.size()) >= std::max(0, count)) break;
        cells.emplace_back(c.x, c.y);
    }
    return cells;
}

}  // namespace epochs
