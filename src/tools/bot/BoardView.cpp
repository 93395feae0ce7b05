// SPDX-License-Identifier: MIT
#include "tools/bot/BoardView.hpp"

#include <algorithm>
#include <cstdlib>

namespace epochs::bot {

namespace {

bool Obstacle(const BoardView::Cell& cell) {
    return cell.blocked || (cell.card && (cell.kind == CardType::beast || cell.kind == CardType::warBlock));
}

int CapOf(const BoardView& board, CardType kind) {
    return board.caps[static_cast<std::size_t>(kind)];
}

// The four-connected group of equal resource cards around (x, y), as the board's scan collects it.
// Worked out for every move the bot weighs, so it lives on the stack: a group is at most the board.
struct GroupCells {
    std::array<std::pair<int, int>, BoardView::kColumns * BoardView::kRows> cells;
    std::size_t size = 0;
};

GroupCells Group(const BoardView& board, int x, int y) {
    GroupCells group;
    const BoardView::Cell& seed = board.at(x, y);
    if (!seed.card || !IsResource(seed.kind)) return group;
    std::array<bool, BoardView::kColumns * BoardView::kRows> seen{};
    std::array<std::pair<int, int>, BoardView::kColumns * BoardView::kRows> stack;
    std::size_t pending = 0;
    stack[pending++] = {x, y};
    seen[static_cast<std::size_t>(x * BoardView::kRows + y)] = true;
    while (pending > 0) {
        const auto [cx, cy] = stack[--pending];
        group.cells[group.size++] = {cx, cy};
        constexpr std::array<std::pair<int, int>, 4> kSteps{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
        for (const auto& [dx, dy] : kSteps) {
            const int nx = cx + dx;
            const int ny = cy + dy;
            if (!BoardView::OnBoard(nx, ny)) continue;
            const auto index = static_cast<std::size_t>(nx * BoardView::kRows + ny);
            const BoardView::Cell& next = board.at(nx, ny);
            if (seen[index] || !next.card || next.kind != seed.kind || next.level != seed.level) continue;
            seen[index] = true;
            stack[pending++] = {nx, ny};
        }
    }
    return group;
}

// Merges the group at (x, y) if it has three or more cards, then whatever the new card completes.
void Resolve(BoardView& board, int x, int y, MoveOutcome& outcome) {
    for (int chain = 0; chain < 16; ++chain) {
        const GroupCells group = Group(board, x, y);
        if (group.size < 3) return;
        BoardView::Cell main = board.at(x, y);
        int value = static_cast<int>(group.size) * main.level;
        if (main.kind == CardType::food) value += board.extraFood;
        if (main.kind == CardType::human) value += board.extraHuman;
        outcome.gains[static_cast<std::size_t>(main.kind)] += value;
        ++outcome.merges;
        for (std::size_t i = 0; i < group.size; ++i)
            board.at(group.cells[i].first, group.cells[i].second) = {};
        main.level = std::min(main.level + 1, CapOf(board, main.kind));
        board.at(x, y) = main;
    }
}

void AddMovesFrom(const BoardView& board, int x, int y, std::vector<Move>& moves) {
    const BoardView::Cell& from = board.at(x, y);
    if (!from.card || from.movement <= 0) return;
    const int reach = from.movement;
    for (int tx = std::max(0, x - reach); tx <= std::min(BoardView::kColumns - 1, x + reach); ++tx) {
        for (int ty = std::max(0, y - reach); ty <= std::min(BoardView::kRows - 1, y + reach); ++ty) {
            if (tx == x && ty == y) continue;
            if (std::abs(tx - x) + std::abs(ty - y) > reach || Obstacle(board.at(tx, ty))) continue;
            moves.push_back({x, y, tx, ty});
        }
    }
}

}  // namespace

std::vector<Move> LegalMoves(const BoardView& board) {
    std::vector<Move> moves;
    for (int x = 0; x < BoardView::kColumns; ++x) {
        for (int y = 0; y < BoardView::kRows; ++y) AddMovesFrom(board, x, y, moves);
    }
    return moves;
}

std::vector<Move> LegalMovesFrom(const BoardView& board, int x, int y) {
    std::vector<Move> moves;
    AddMovesFrom(board, x, y, moves);
    return moves;
}

MoveOutcome Simulate(const BoardView& board, const Move& move) {
    MoveOutcome outcome;
    outcome.after = board;
    BoardView& after = outcome.after;
    std::swap(after.at(move.fromX, move.fromY), after.at(move.toX, move.toY));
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
