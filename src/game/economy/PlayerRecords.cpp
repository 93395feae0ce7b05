// SPDX-License-Identifier: MIT
#include "game/economy/PlayerRecords.hpp"

#include <algorithm>

#include "game/model/Saturating.hpp"

namespace epochs {

// Counts each game into the totals at most once, whether it is finished or given up: both paths
// test and set gameCounted, so the first to run wins and the other changes nothing. Carry copies
// the totals and bests into the next game's record but not gameCounted, so that game can be
// counted in its turn.
bool PlayerRecords::FinishGame(GameDatasScriptable& data, bool won, int score,
                               const std::array<int, 3>& levels) {
    if (data.gameCounted) return false;
    data.gameCounted = true;
    data.gamesPlayed = CountAdd(data.gamesPlayed, 1, 0);
    if (won) {
        data.gamesWon = CountAdd(data.gamesWon, 1, 0);
        // Zero means no win yet, so a first win always sets the record; after one in 40 rounds, 35
        // replaces it and 50 does not.
        if (data.fastestWin == 0 || data.roundsPlayed < data.fastestWin) data.fastestWin = data.roundsPlayed;
    }
    data.bestFoodLevel = std::max(data.bestFoodLevel, levels[0]);
    data.bestIndustryLevel = std::max(data.bestIndustryLevel, levels[1]);
    data.bestHumanLevel = std::max(data.bestHumanLevel, levels[2]);
    if (data.dailyDate != 0) {
        // A later day's game starts that day's best afresh; an older one, finished late, leaves it.
        if (data.dailyDate > data.dailyBestDate) {
            data.dailyBestDate = data.dailyDate;
            data.dailyBestScore = score;
        } else if (data.dailyDate == data.dailyBestDate) {
            data.dailyBestScore = std::max(data.dailyBestScore, score);
        }
    }
    // Compared before the store, which would make the two equal; a tied score returns false.
    const bool best = score > data.bestScore;
    if (best) data.bestScore = score;
    return best;
}

void PlayerRecords::GiveUpGame(GameDatasScriptable& data) {
    if (data.gameCounted || data.roundsPlayed == 0) return;
    data.gameCounted = true;
    data.gamesPlayed = CountAdd(data.gamesPlayed, 1, 0);
}

// A record field added later must be copied here too, or it is lost between games.
void PlayerRecords::Carry(const GameDatasScriptable& from, GameDatasScriptable& to) {
    to.bestEra = from.bestEra;
    to.bestTechnologies = from.bestTechnologies;
    to.bestScore = from.bestScore;
    to.gamesPlayed = from.gamesPlayed;
    to.gamesWon = from.gamesWon;
    to.fastestWin = from.fastestWin;
    to.bestFoodLevel = from.bestFoodLevel;
    to.bestIndustryLevel = from.bestIndustryLevel;
    to.bestHumanLevel = from.bestHumanLevel;
    to.dailyBestDate = from.dailyBestDate;
    to.dailyBestScore = from.dailyBestScore;
}

}  // namespace epochs
