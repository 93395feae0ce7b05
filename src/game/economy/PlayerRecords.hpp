// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// The player's records over all games, kept in the game record itself (so in the one save file) and
// carried from game to game by the restart.
struct PlayerRecords {
    // Folds a finished game into the records: a game played, won or not, its score against the best
    // (and against its day's best for a daily game), a win's rounds against the fastest, and the best
    // card of each resource kind (food, industry, human). Once per game: a game reopened on its end
    // panel is not counted again. Returns whether the score is a new best.
    static bool FinishGame(GameDatasScriptable& data, bool won, int score, const std::array<int, 3>& levels);
    // A game given up after its first round counts as played, though it has no score.
    static void GiveUpGame(GameDatasScriptable& data);
    // Carries the records, and nothing of the game, from `from` into the fresh record `to`.
    static void Carry(const GameDatasScriptable& from, GameDatasScriptable& to);
};

}  // namespace epochs
