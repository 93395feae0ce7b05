// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/World.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// A "+N" gain rising from a cell, where its number stands now.
struct GainEffect {
    CardType kind = CardType::food;
    std::string text;
    float x = 0.0f;
    float y = 0.0f;
};

// The score of a finished game as its end panel shows it: the parts, their sum, and the panel's lines.
struct EndScore {
    int era = 0;
    int technologies = 0;
    int rounds = 0;
    int total = 0;
    std::string text;
    std::string best;
    std::string daily;
};

// The player's records as the statistics screen shows them.
struct StatisticsShown {
    std::string played;
    std::string won;
    std::string bestScore;
    std::string fastestWin;
    std::string daily;
    std::array<std::string, 3> bestCards;  // food, industry, human
};

// What the economy shows now, copied out for readers outside the scene (the dumps, tools and tests).
struct EconomyState {
    // The counters' texts, the level's and the era's name, as drawn ("" while not built).
    std::string foodText;
    std::string industryText;
    std::string humanText;
    std::string levelText;
    std::string eraText;
    // The panels up: "TechPanel" from its opening until its closing animation, then the others shown.
    std::vector<std::string> panels;
    float eraProgress = 0.0f;  // the next era's bar as filled now, 0 to 1
    std::vector<GainEffect> gains;
    std::optional<EndScore> score;              // while an end panel shows
    std::optional<StatisticsShown> statistics;  // while the statistics screen shows
};

EconomyState ReadEconomyState(const engine::World& world);

// What of the economy is under way, for readers that ask on every frame: without the texts and panels
// of ReadEconomyState.
struct EconomyActivity {
    bool eraComplete = false;  // the era's technologies are all bought and the next era is due
    bool counting = false;     // a round's count or the technology waiter is under way
    bool eraChanging = false;  // the new era's change is under way
};

EconomyActivity ReadEconomyActivity();

// The counters and the technologies' prices as the game holds them, for readers that look on every
// frame: plain numbers, and the thresholds as a view of the game's own list, good until it changes.
struct EconomyCounters {
    int food = 0;
    int industry = 0;
    int human = 0;
    int foodCost = 1;  // the food eaten each round
    Eras era = Eras::ancientEra;
    int technologiesBought = 0;
    std::span<const int> thresholds;  // the human points each technology costs, in order
};

EconomyCounters ReadEconomyCounters();

}  // namespace epochs
