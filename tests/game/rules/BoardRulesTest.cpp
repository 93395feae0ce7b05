// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/rules/Merge.hpp"
#include "game/rules/Reach.hpp"

namespace epochs::rules {
namespace {

// Checks which cells a card can move to or be dropped on, and which cards merge together, on small
// boards filled by hand. Reachable collects the cells that ForEachReachable passes to its callback
// in the order they come, so comparing whole vectors fixes the visiting order as well as the set.
// The merge tests build up in steps: GroupAt and GroupFrom find a group, MergeValue prices one
// merge, and Resolve runs a chain that changes the board. Each test sets up its own Board, so they
// can run in any order.
Cell Card(CardType kind, int level = 1, int movement = 1) {
    return {.card = true, .blocked = false, .kind = kind, .level = level, .movement = movement};
}

std::vector<std::pair<int, int>> Reachable(const Board& board, int x, int y, int movement) {
    std::vector<std::pair<int, int>> cells;
    ForEachReachable(board, x, y, movement, [&cells](int cx, int cy) { cells.emplace_back(cx, cy); });
    return cells;
}

TEST(ReachRulesTest, TheRangeIsADiamondThatOnlyObstaclesAndLocksLeaveOut) {
    Board board;
    EXPECT_EQ(Reachable(board, 2, 3, 1),
              (std::vector<std::pair<int, int>>{{1, 3}, {2, 2}, {2, 3}, {2, 4}, {3, 3}}))
        << "columns first, the card's own cell included";
    EXPECT_EQ(Reachable(board, 0, 0, 1).size(), 3u);
    // A full diamond of radius 2 has columns of 1, 3, 5, 3 and 1 cells, which makes 13. From the
    // corner above, only the cell itself and two neighbours lie on the board.
    EXPECT_EQ(Reachable(board, 2, 3, 2).size(), 13u);
    // The reach exceeds the longest distance on the board, so the range is cut to its 6 x 8 = 48
    // cells.
    EXPECT_EQ(Reachable(board, 2, 3, 20).size(), 48u);
    // Of the 13 cells in reach, the beast, the war block and the blocked cell drop out, which
    // leaves 10. The wonder still counts, and (2, 1) stays in although the straight way to it
    // leads through the beast.
    board.at(2, 2) = Card(CardType::beast, 0);
    board.at(1, 3) = Card(CardType::warBlock, 0);
    board.at(3, 3).blocked = true;
    board.at(2, 1) = Card(CardType::wonders, 0);
    const auto cells = Reachable(board, 2, 3, 2);
    EXPECT_EQ(cells.size(), 10u);
    EXPECT_NE(std::find(cells.begin(), cells.end(), std::pair{2, 1}), cells.end())
        << "a wonder may be swapped with, and the beast in front of it does not shadow it";
}

TEST(MergeRulesTest, TheGroupIsReachedInTheBoardScansOrder) {
    Board board;
    // An L of four level-1 food cards around (1, 1), a level-2 one and a human card beside them.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1, 0}, {0, 1}, {1, 1}, {1, 2}})
        board.at(x, y) = Card(CardType::food);
    board.at(2, 1) = Card(CardType::food, 2);
    board.at(0, 2) = Card(CardType::human);
    // Neighbours are tried above, left, right, then below. From (1, 1) the search goes up to (1,
    // 0), comes back to (1, 1), and from there takes (0, 1) and (1, 2). The start is recorded when
    // a neighbour reaches it, not at the outset, so a lone card gives size 0 and not 1.
    const Group group = GroupAt(board, 1, 1);
    ASSERT_EQ(group.size, 4u);
    // Above first, then depth first from there: the card itself is reached back from its neighbour.
    const std::vector<std::pair<int, int>> order(group.cells.begin(), group.cells.begin() + 4);
    EXPECT_EQ(order, (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {0, 1}, {1, 2}}));
    EXPECT_EQ(GroupAt(board, 2, 1).size, 0u) << "a card with no equal neighbour has no group";
    // Three in a line with equal kind and level would be a group for any merging kind, so the kind
    // alone decides here.
    board.at(5, 5) = Card(CardType::beast, 0);
    board.at(5, 6) = Card(CardType::beast, 0);
    board.at(5, 7) = Card(CardType::beast, 0);
    EXPECT_EQ(GroupAt(board, 5, 6).size, 0u) << "beasts never merge";
}

TEST(ReachRulesTest, ADropMayLandOnAnOutgoingCardsCellWhereNoMoveMay) {
    Board board;
    // Both special cells are blocked and differ in the outgoing flag alone. That flag opens (2, 2)
    // to a drop, while (1, 3) stays closed to drops and moves alike.
    Cell drawnIn;
    drawnIn.blocked = true;
    drawnIn.outgoing = true;
    board.at(2, 2) = drawnIn;
    Cell leavingBeast;
    leavingBeast.blocked = true;
    board.at(1, 3) = leavingBeast;
    std::vector<std::pair<int, int>> dropped;
    ForEachDroppable(board, 2, 3, 1, [&dropped](int x, int y) { dropped.emplace_back(x, y); });
    EXPECT_EQ(dropped, (std::vector<std::pair<int, int>>{{2, 2}, {2, 3}, {2, 4}, {3, 3}}));
    EXPECT_EQ(Reachable(board, 2, 3, 1), (std::vector<std::pair<int, int>>{{2, 3}, {2, 4}, {3, 3}}))
        << "the bot and the jam test never move onto a card that is going";
}

TEST(MergeRulesTest, AGroupSearchedFromACellIsTheGroupOfTheCardThere) {
    // The game scans from a card's record, the bot from the cell. Each case: the board's level-1 food
    // cards, the cell searched from, and the group in the order it is reached.
    struct Case {
        std::vector<std::pair<int, int>> cards;
        std::pair<int, int> from;
        std::vector<std::pair<int, int>> group;
    };
    // The square shows the depth-first order best: from (5, 7) up to (5, 6), left to (4, 6), down
    // to (4, 7), and last right, back to the start.
    const std::vector<Case> cases = {
        {{{0, 0}, {1, 0}, {2, 0}}, {1, 0}, {{0, 0}, {1, 0}, {2, 0}}},
        {{{0, 0}, {1, 0}, {2, 0}}, {0, 0}, {{1, 0}, {0, 0}, {2, 0}}},
        {{{2, 2}, {2, 3}, {2, 4}, {3, 3}, {1, 3}}, {2, 3}, {{2, 2}, {2, 3}, {1, 3}, {3, 3}, {2, 4}}},
        {{{5, 7}, {4, 7}, {5, 6}, {4, 6}}, {5, 7}, {{5, 6}, {4, 6}, {4, 7}, {5, 7}}},
        {{{3, 3}}, {3, 3}, {}},
    };
    for (const Case& c : cases) {
        Board board;
        for (const auto& [x, y] : c.cards) board.at(x, y) = Card(CardType::food);
        Group from;
        GroupFrom(board, c.from.first, c.from.second, CardType::food, 1, from);
        // Only the first size entries of cells belong to the group, so each comparison stops
        // there.
        const std::vector<std::pair<int, int>> order(from.cells.begin(), from.cells.begin() + from.size);
        EXPECT_EQ(order, c.group) << "from " << c.from.first << "," << c.from.second;
        const Group at = GroupAt(board, c.from.first, c.from.second);
        EXPECT_TRUE(std::equal(at.cells.begin(), at.cells.begin() + at.size, from.cells.begin(),
                               from.cells.begin() + from.size));
    }
    // A cell that holds no such card is searched from like any other: the cards around it, not itself.
    Board board;
    board.at(0, 0) = Card(CardType::food);
    board.at(2, 0) = Card(CardType::food);
    board.at(1, 0) = Card(CardType::human);
    Group group;
    // The two food cards do not touch each other; they are joined through the searched cell, which
    // is left out because it holds a human card.
    GroupFrom(board, 1, 0, CardType::food, 1, group);
    const std::vector<std::pair<int, int>> around(group.cells.begin(), group.cells.begin() + group.size);
    EXPECT_EQ(around, (std::vector<std::pair<int, int>>{{0, 0}, {2, 0}}));
    // The same Group still holds two cells from the call before, so a size of 0 also shows that
    // GroupFrom starts it afresh.
    GroupFrom(board, 1, 0, CardType::food, 2, group);
    EXPECT_EQ(group.size, 0u) << "nor cards of another level";
    GroupFrom(board, 1, 0, CardType::beast, 0, group);
    EXPECT_EQ(group.size, 0u) << "nor a kind that never merges";
}

TEST(MergeRulesTest, AMergeCreditsItsCountTimesItsLevelAndTheBonusOfItsKind) {
    // Count times level plus the kind's bonus: 3 * 1 + 2 for food, 5 * 2 + 5 for human, and 4 * 3
    // with no bonus for industry.
    EXPECT_EQ(MergeValue(CardType::food, 3, 1, 2, 5), 5);
    EXPECT_EQ(MergeValue(CardType::human, 5, 2, 2, 5), 15);
    EXPECT_EQ(MergeValue(CardType::industry, 4, 3, 2, 5), 12);
}

TEST(MergeRulesTest, MergesChainUpToTheCapAndTheNewCardMovesAsAnyOther) {
    Board board;
    board.caps = {3, 3, 3};
    board.extraFood = 1;
    board.defaultMovement = 2;
    board.at(0, 0) = Card(CardType::food, 1, 2);
    board.at(1, 0) = Card(CardType::food, 1, 2);
    board.at(2, 0) = Card(CardType::food, 1, 20);
    board.at(2, 1) = Card(CardType::food, 2, 2);
    board.at(2, 2) = Card(CardType::food, 2, 2);
    Merges merges;
    // The three level-1 cards become a level-2 card at (2, 0), which then touches the two level-2
    // cards below it and merges again to level 3, the cap. The movement of 20 that the card had is
    // gone afterwards: the new card has the default of 2.
    Resolve(board, 2, 0, merges);
    EXPECT_EQ(merges.merges, 2);
    EXPECT_EQ(merges.gains[0], (3 * 1 + 1) + (3 * 2 + 1));
    EXPECT_EQ(board.at(2, 0), Card(CardType::food, 3, 2));
    EXPECT_FALSE(board.at(0, 0).card);
    EXPECT_FALSE(board.at(2, 2).card);

    Board capped;
    capped.caps = {1, 1, 1};
    for (int x = 0; x < 3; ++x) capped.at(x, 0) = Card(CardType::industry);
    Merges once;
    Resolve(capped, 1, 0, once);
    EXPECT_EQ(once.merges, 1) << "a card at the cap comes back at the cap and merges no further";
    EXPECT_EQ(capped.at(1, 0).level, 1);
}

}  // namespace
}  // namespace epochs::rules
