#pragma once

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
    // The one cell whose card the lesson lets the player move.
    int movableX = 0;
    int movableY = 0;
    // The cards every game begins with, in the order they are placed.
    std::vector<Card> startingLayout;
};

// Read once from the embedded file.
const FirstTutorialData& LoadFirstTutorialData();

}  // namespace epochs
