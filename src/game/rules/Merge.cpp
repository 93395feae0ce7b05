// SPDX-License-Identifier: MIT
#include "game/rules/Merge.hpp"

#include "game/rules/LevelUpRule.hpp"

namespace epochs::rules {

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
