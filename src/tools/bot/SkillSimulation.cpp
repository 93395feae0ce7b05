// SPDX-License-Identifier: MIT
#include "tools/bot/SkillSimulation.hpp"

#include <algorithm>

#include "game/skills/LevelUpRule.hpp"

namespace epochs::bot {

namespace {

bool Empty(const BoardView::Cell& cell) {
    return !cell.card && !cell.blocked;
}

bool IsBeast(const BoardView::Cell& cell) {
    return cell.card && cell.kind == CardType::beast;
}

int LevelWithin(const BoardView& board, CardType kind, int level) {
    const auto k = static_cast<std::size_t>(kind);
    return std::max(board.minLevels[k], std::min(level, board.caps[k]));
}

// A card the skill puts into an empty cell, then whatever merge it completes.
SkillOutcome Place(const BoardView& board, int x, int y, CardType kind, int level) {
    SkillOutcome outcome;
    if (!Empty(board.at(x, y))) return outcome;
    outcome.valid = true;
    outcome.after = board;
    BoardView::Cell& cell = outcome.after.at(x, y);
    cell.card = true;
    cell.kind = kind;
    cell.level = IsResource(kind) ? LevelWithin(board, kind, level) : 0;
    cell.movement = board.defaultMovement;
    if (IsResource(kind)) {
        const MoveOutcome merged = ResolveAt(outcome.after, x, y);
        outcome.gains = merged.gains;
        outcome.merges = merged.merges;
        outcome.after = merged.after;
    }
    return outcome;
}

SkillOutcome LevelUp(const BoardView& board, int x, int y, int level) {
    SkillOutcome outcome;
    const BoardView::Cell& cell = board.at(x, y);
    if (!cell.card || !IsResource(cell.kind) || cell.level >= level) return outcome;
    const int cap = board.caps[static_cast<std::size_t>(cell.kind)];
    if (!LevelUpRaises(cell.level, level, cap)) return outcome;  // the game takes no card at its cap
    const int raised = RaisedLevel(level, cap);
    outcome.valid = true;
    outcome.after = board;
    outcome.after.at(x, y).level = raised;
    const MoveOutcome merged = ResolveAt(outcome.after, x, y);
    outcome.gains = merged.gains;
    outcome.merges = merged.merges;
    outcome.after = merged.after;
    return outcome;
}

SkillOutcome Remove(const BoardView& board, int x, int y, bool everyBeast) {
    SkillOutcome outcome;
    if (!IsBeast(board.at(x, y))) return outcome;
    outcome.valid = true;
    outcome.after = board;
    for (int cx = 0; cx < BoardView::kColumns; ++cx) {
        for (int cy = 0; cy < BoardView::kRows; ++cy) {
            if (!(everyBeast || (cx == x && cy == y)) || !IsBeast(board.at(cx, cy))) continue;
            outcome.after.at(cx, cy) = {};
            outcome.gains[0] += 2;
            ++outcome.obstaclesCleared;
        }
    }
    return outcome;
}

SkillOutcome Movement(const BoardView& board, int x, int y, int range, bool onlyFromOne) {
    SkillOutcome outcome;
    const BoardView::Cell& cell = board.at(x, y);
    if (!cell.card || cell.movement != (onlyFromOne ? 1 : board.defaultMovement)) return outcome;
    outcome.valid = true;
    outcome.after = board;
    outcome.after.at(x, y).movement = range;
    outcome.movement = range;
    return outcome;
}

}  // namespace

SkillOutcome SimulateSkill(const BoardView& board, SkillName skill, int x, int y) {
    switch (skill) {
        case SkillName::seed:
            return Place(board, x, y, CardType::food, 1);
        case SkillName::fertilizer:
            return Place(board, x, y, CardType::food, 3);
        case SkillName::religious:
            return Place(board, x, y, CardType::wonders, 0);
        case SkillName::rocket:
            return Place(board, x, y, CardType::rocketCard, 0);
        case SkillName::craft:
            return LevelUp(board, x, y, 2);
        case SkillName::currency:
            return LevelUp(board, x, y, 3);
        case SkillName::mechanization:
            return LevelUp(board, x, y, 4);
        case SkillName::spear:
            return Remove(board, x, y, false);
        case SkillName::gunpower:
            return Remove(board, x, y, true);
        case SkillName::radioresistance: {
            SkillOutcome outcome;
            const BoardView::Cell& cell = board.at(x, y);
            if (!cell.card || cell.kind != CardType::warBlock) return outcome;
            outcome.valid = true;
            outcome.after = board;
            outcome.after.at(x, y) = {};
            outcome.gains[2] = 5;
            outcome.obstaclesCleared = 1;
            return outcome;
        }
        case SkillName::wheel:
            return Movement(board, x, y, 2, false);
        case SkillName::train:
            return Movement(board, x, y, 3, true);
        case SkillName::plane:
            return Movement(board, x, y, 20, false);
    }
    return {};
}

}  // namespace epochs::bot
