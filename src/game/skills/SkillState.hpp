// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/board/BoardState.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// A card whose skill is held or which stands in the hand.
struct SkillCardState {
    SkillName name = SkillName::seed;
    int cost = 0;
    bool dimmed = false;  // shown but not affordable
    bool shown = false;
};

// What the skills show now, copied out for readers outside the scene (the dumps, tools and tests).
struct SkillState {
    std::vector<std::string> offer;  // the technologies the panel offers, by name
    std::vector<SkillName> hand;     // the cards shown, in the hand's order
    std::vector<SkillCardState> cards;
    std::vector<BoardCell> hints;  // the cells lit for the card being dragged
    bool popupShown = false;
    std::string popupText;
};

SkillState ReadSkillState();

}  // namespace epochs
