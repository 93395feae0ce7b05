// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/Enums.hpp"
#include "game/skills/SkillButton.hpp"

namespace epochs {

// One technology as the designer wrote it: the settings of its button and the line the player reads.
struct TechnologyEntry {
    enum class Kind { skill, resource, other };

    std::string name;
    Kind kind = Kind::other;
    SkillName skillname = SkillName::seed;
    CardType resoType = CardType::food;
    int skillLevel = 0;
    OtherUpgrade otherUpgrade = OtherUpgrade::envoy;
    std::string title;  // what the player reads for the name
    std::string text;
};

// The seven era lists, in offer order.
struct TechnologyCatalog {
    std::array<std::vector<TechnologyEntry>, kEraCount> eras;
};

// One card of the skill hand: its skill, its place in the hand's row, its caption, its price and the
// explanation a tap shows, where "{cost}" stands for the card's price at that moment.
struct HandCardEntry {
    SkillName skill = SkillName::seed;
    int slot = 0;
    std::string title;
    int cost = 30;
    std::string explanation;
};

// Reads the designer's technologies ("Technologies"). An entry that cannot be used (an unknown kind or
// member name, a missing or repeated name, a name that is also a skill's) is left out, and `problems`
// gets one line saying which and why.
TechnologyCatalog ParseTechnologies(std::string_view text, std::vector<std::string>& problems);
TechnologyCatalog LoadTechnologies(std::vector<std::string>& problems);

// Reads the designer's skill hand ("SkillCards") the same way.
std::vector<HandCardEntry> ParseHandCards(std::string_view text, std::vector<std::string>& problems);
std::vector<HandCardEntry> LoadHandCards(std::vector<std::string>& problems);

}  // namespace epochs
