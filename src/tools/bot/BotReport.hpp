// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/bot/BotGame.hpp"

namespace epochs::bot {

// What a set of games adds up to: the share won and how many rounds each era took.
struct Summary {
    int games = 0;
    int wins = 0;
    double winRate = 0.0;
    // Per era, the median rounds it lasted over the games that finished it; -1 when none did.
    std::vector<double> medianEraRounds;
    // Technologies of an era still unbought when the next era began, over all the games.
    int technologiesLost = 0;
    int busyPresses = 0;
    // Rounds begun on a jammed board, per game on average, and the longest run of them in any game.
    double jammedRoundsPerGame = 0.0;
    int longestJam = 0;
    double reshufflesPerGame = 0.0;
    // Per skill card, over all the games: the uses, and the rounds begun with it in the hand.
    std::map<std::string, std::pair<int, int>> skillUses;
    // Per era, the median over the won games of the era's lowest food; -1 when no game was won.
    std::vector<double> medianLowestFood;
};

// Rounds each finished era of a game lasted (the last era counts only when the game was won).
std::vector<int> EraLengths(const GameRecord& game);
Summary Summarize(const std::vector<GameRecord>& games);

std::string ReportJson(const std::vector<GameRecord>& games, const std::string& policy);
std::string ReportText(const std::vector<GameRecord>& games, const std::string& policy);
// Food, industry and human points over the rounds of one game, the era changes marked.
std::string ChartSvg(const GameRecord& game);

}  // namespace epochs::bot
