// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Recording.hpp"
#include "tools/bot/Policy.hpp"

namespace epochs::bot {

// One whole game as the bot played it.
struct GameRecord {
    struct Sample {
        int round = 0;
        int food = 0;
        int industry = 0;
        int human = 0;
        int era = 0;
    };
    // What one era's panel showed and what was bought from it; `lost` are the era's technologies still
    // unbought when the next era began.
    struct EraTechnologies {
        std::vector<std::string> offered;
        std::vector<std::string> taken;
        std::vector<std::string> lost;
    };
    std::uint64_t seed = 0;
    std::string result;  // "win", "loss", "round cap" or "stuck"
    int rounds = 0;
    std::vector<int> eraStarts;  // the round each era began, for the eras reached
    std::vector<std::string> technologies;
    std::vector<EraTechnologies> eras;  // one per era reached, in order
    // Drags begun while the board was still busy with the move before (at a person's pace only).
    int busyPresses = 0;
    int lowestFood = 0;
    std::vector<int> eraLowestFood;  // the lowest food of each era reached
    // Rounds begun on a jammed board (full, no single move merges), and the most of them in a row.
    int jammedRounds = 0;
    int longestJam = 0;
    int reshuffles = 0;  // presses of the way out of a jam, the reshuffle
    std::map<std::string, int> skillsUsed;
    std::map<std::string, int> skillRoundsHeld;  // rounds begun with the card in the hand
    int beastsCleared = 0;
    int cloudsOpened = 0;
    long long frames = 0;
    std::vector<Sample> samples;  // after every round, for the chart
};

// How fast the bot acts: within a frame of the board being ready, or as a person does (a reading time
// before any panel is tapped or hint closed, a pause between moves, now and then a drag begun while
// the board is still busy).
enum class Pace { fast, human };

struct BotOptions {
    PolicyKind policy = PolicyKind::greedy;
    int maxRounds = 5000;
    Pace pace = Pace::fast;
};

// Plays one game from the starting layout, in-process on the fixed clock, through the pointer and the
// controls as a player would. `dataDir` is the game's data folder (fresh, and thrown away after the
// game: the game is saved only when it ends, without waiting for the disk); `record`, when given, gets
// the game's replay.
GameRecord PlayGame(std::uint64_t seed, const BotOptions& options, const std::filesystem::path& dataDir,
                    engine::Recording* record = nullptr);

}  // namespace epochs::bot
