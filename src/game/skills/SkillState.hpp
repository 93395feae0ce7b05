// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/Math.hpp"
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

// The parts of it a player acts on, each alone, for readers that look often (the bot): the panel's
// offer as in SkillState; an era's technologies, bought or not; the cards the hand shows, in its
// order, with their prices and where each stands to be pressed.
std::vector<std::string> ReadOffer();
std::vector<std::string> ReadEraTechnologies(Eras era);

struct HandCardState {
    SkillName name = SkillName::seed;
    int cost = 0;
    engine::Vec3 at;
    const engine::GameObject* card = nullptr;  // what a press on it reaches when nothing stands in front
};

std::vector<HandCardState> ReadHand();

}  // namespace epochs
