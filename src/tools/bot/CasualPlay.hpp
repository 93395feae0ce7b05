// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <random>
#include <vector>

#include "tools/bot/BoardView.hpp"
#include "tools/bot/SkillSimulation.hpp"

namespace epochs::bot {

struct SkillUse;

// The less careful rungs of the bot's ladder, each what a person of that care would do.

// The first move the board allows, scanning from the top left: a player who does not look.
std::optional<Move> CarelessMove(const BoardView& board);

// The first move seen that merges, failing that any move: a player who looks for threes and no
// further.
std::optional<Move> CasualMove(const BoardView& board, std::mt19937_64& random);

// What the lesson and the hints teach, and nothing more: a card-making skill (the seed, later the
// fertilizer) planted where its card completes a merge, and a card that clears obstacles laid on one.
// The first such use seen that the industry pays for.
std::optional<SkillUse> CasualSkill(const BoardView& board, const std::vector<HandCard>& hand);

}  // namespace epochs::bot
