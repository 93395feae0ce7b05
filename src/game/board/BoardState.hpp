// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/World.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// A cell of the board, column first.
struct BoardCell {
    int x = 0;
    int y = 0;
};

// A card on the board as its record holds it.
struct BoardCard {
    BoardCell at;
    CardType kind = CardType::food;
    int level = 0;
    int movement = 0;
    int tempValue = 0;
};

// A cell held by something that is not a card (a cloud's lock), by that object's name.
struct BoardLock {
    BoardCell at;
    std::string name;
};

struct BoardCloud {
    int id = 0;
    int level = 0;  // the player level that unlocks it
    std::vector<BoardCell> cells;
    bool unlockable = false;
};

// What the board shows now, copied out for readers outside the scene (the dumps, tools and tests):
// cards and locks column by column, the lit cells of a card being moved, and the clouds still up.
struct BoardState {
    bool matchActive = false;
    std::vector<BoardCard> cards;
    std::vector<BoardLock> locks;
    bool overlayShown = false;
    std::vector<BoardCell> lit;
    std::vector<BoardCloud> clouds;
};

BoardState ReadBoardState(const engine::World& world);

}  // namespace epochs
