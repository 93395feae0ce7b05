// SPDX-License-Identifier: MIT
#include "game/rules/Merge.hpp"

#include "game/rules/LevelUpRule.hpp"

namespace epochs::rules {

namespace {

// The flood fill of the board's scan. A cell is marked as it is appended, which is the scan's own test
// (a card already in the list is not appended twice).
void Reach(const Board& board, const Cell& seed, int x, int y, std::array<bool, Board::kCells>& seen,
           Group& group) {
    constexpr std::array<std::pair<int, int>, 4> kSteps{{{0, -1}, {-1, 0}, {1, 0}, {0, 1}}};
    for (const auto& [dx, dy] : kSteps) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (!Board::OnBoard(nx, ny)) continue;
        const auto index = static_cast<std::size_t>(nx * Board::kRows + ny);
        const Cell& next = board.at(nx, ny);
        if (seen[index] || !next.card || next.kind != seed.kind || next.level != seed.level) continue;
        seen[index] = true;
        group.cells[group.size++] = {nx, ny};
        Reach(board, seed, nx, ny, seen, group);
    }
}

}  // namespace

Group GroupAt(const Board& board, int x, int y) {
    Group group;
    const Cell& seed = board.at(x, y);
    if (!seed.card || !IsResource(seed.kind)) return group;
    std::array<bool, Board::kCells> seen{};
    Reach(board, seed, x, y, seen, group);
    return group;
}

int MergeValue(CardType kind, int count, int level, int extraFood, int extraHuman) {
    int value = count * level;
    if (kind == CardType::human) value += extraHuman;
    if (kind == CardType::food) value += extraFood;
    return value;
}

void Resolve(Board& board, int x, int y, Merges& merges) {
    // More links than any chain can have: each one raises the level, and no kind has this many.
    constexpr int kLongestChain = 16;
    for (int chain = 0; chain < kLongestChain; ++chain) {
        const Group group = GroupAt(board, x, y);
        if (group.size < static_cast<std::size_t>(kMergeSize)) return;
        Cell main = board.at(x, y);
        merges.gains[static_cast<std::size_t>(main.kind)] += MergeValue(
            main.kind, static_cast<int>(group.size), main.level, board.extraFood, board.extraHuman);
        ++merges.merges;
        for (std::size_t i = 0; i < group.size; ++i)
            board.at(group.cells[i].first, group.cells[i].second) = {};
        main.level = RaisedLevel(main.level + 1, board.CapOf(main.kind));
        // The merged card is a new card: it takes the default movement, whatever the old one had.
        main.movement = board.defaultMovement;
        board.at(x, y) = main;
    }
}

}  // namespace epochs::rules
