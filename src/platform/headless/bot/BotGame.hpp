#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/Recording.hpp"
#include "platform/headless/bot/Policy.hpp"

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
    std::uint64_t seed = 0;
    std::string result;  // "win", "loss", "round cap" or "stuck"
    int rounds = 0;
    std::vector<int> eraStarts;  // the round each era began, for the eras reached
    std::vector<std::string> technologies;
    int lowestFood = 0;
    std::map<std::string, int> skillsUsed;
    int beastsCleared = 0;
    int cloudsOpened = 0;
    long long frames = 0;
    std::vector<Sample> samples;  // after every round, for the chart
};

struct BotOptions {
    PolicyKind policy = PolicyKind::greedy;
    int maxRounds = 5000;
};

// Plays one game from the starting layout, in-process on the fixed clock, through the pointer and the
// controls as a player would. `dataDir` is the game's data folder (fresh); `record`, when given, gets
// the game's replay.
GameRecord PlayGame(std::uint64_t seed, const BotOptions& options, const std::filesystem::path& dataDir,
                    engine::Recording* record = nullptr);

}  // namespace epochs::bot
