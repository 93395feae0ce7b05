// SPDX-License-Identifier: MIT
#include "tools/bot/CasualPlay.hpp"

#include "tools/bot/Policy.hpp"

namespace epochs::bot {

namespace {

// Picks moves and skill uses by taking the first candidate that passes a simple test, without
// scoring the alternatives. Candidates are played out with Simulate or SimulateSkill, and the
// result is an empty optional when nothing qualifies. The two predicates here decide which skills
// are tried and which outcome counts.
bool MakesCards(SkillName skill) {
    return skill == SkillName::seed || skill == SkillName::fertilizer;
}

bool ClearsObstacles(SkillName skill) {
    return skill == SkillName::spear || skill == SkillName::gunpower || skill == SkillName::radioresistance;
}

}  // namespace

std::optional<Move> CarelessMove(const BoardView& board) {
    const std::vector<Move> moves = LegalMoves(board);
    if (moves.empty()) return std::nullopt;
    return moves.front();
}

std::optional<Move> CasualMove(const BoardView& board, std::mt19937_64& random) {
    const std::vector<Move> moves = LegalMoves(board);
    if (moves.empty()) return std::nullopt;
    for (const Move& move : moves) {
        if (Simulate(board, move).merges > 0) return move;
    }
    // Reached only when no move merges, so the generator advances only then. The upper bound is
    // inclusive, and the empty check above keeps size minus one from wrapping.
    return moves[std::uniform_int_distribution<std::size_t>(0, moves.size() - 1)(random)];
}

std::optional<SkillUse> CasualSkill(const BoardView& board, const std::vector<HandCard>& hand) {
    for (const HandCard& card : hand) {
        // A cost equal to the industry still passes.
        if (card.cost > board.industry || !(MakesCards(card.skill) || ClearsObstacles(card.skill))) continue;
        for (int x = 0; x < BoardView::kColumns; ++x) {
            for (int y = 0; y < BoardView::kRows; ++y) {
                const SkillOutcome outcome = SimulateSkill(board, card.skill, x, y);
                if (!outcome.valid) continue;
                // A valid use is not enough: a seed that completes no merge is passed over.
                if (MakesCards(card.skill) ? outcome.merges > 0 : outcome.obstaclesCleared > 0)
                    return SkillUse{card.skill, x, y};
            }
        }
    }
    return std::nullopt;
}

}  // namespace epochs::bot
