// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/model/Enums.hpp"

namespace epochs {

// The lesson's designer data, from data/FirstTutorial.json.
struct FirstTutorialData {
    struct Card {
        int x = 0;
        int y = 0;
        CardType kind = CardType::food;
    };
    struct Cell {
        int x = 0;
        int y = 0;
    };
    // What a hint shows: a finger moving from a cell (or from a card of the hand) to a cell, and the
    // instruction under which it moves.
    struct Hint {
        std::optional<Cell> from;
        std::optional<SkillName> fromHand;
        Cell to;
        std::string text;
    };
    // An information panel: its picture, its title and what it explains.
    struct Panel {
        std::string icon;
        std::string title;
        std::string text;
    };

    // The one cell whose card the lesson lets the player move.
    int movableX = 0;
    int movableY = 0;
    // The cards every game begins with, in the order they are placed.
    std::vector<Card> startingLayout;

    // The cards each step of the lesson places, in order.
    std::vector<Card> foodMerge, industryMerge, seedSkill, humanMerge, swap;
    Hint foodMergeHint, industryMergeHint, seedSkillHint, humanMergeHint, swapHint;
    Panel foodPanel, industryPanel, humanPanel, technologyPanel;
    std::string tapToContinue;

    // Every cell on which the lesson or the starting layout places a card.
    std::vector<Cell> PlacedCells() const;
};

// Read once from the embedded file.
const FirstTutorialData& LoadFirstTutorialData();

}  // namespace epochs
