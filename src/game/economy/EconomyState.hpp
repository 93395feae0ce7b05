// SPDX-License-Identifier: MIT
#pragma once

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
};

EconomyState ReadEconomyState(const engine::World& world);

}  // namespace epochs
