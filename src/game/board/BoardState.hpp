// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/World.hpp"
#include "game/model/Enums.hpp"
#include "game/model/GameStates.hpp"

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

// Whether the board waits for the player, for readers that ask on every frame (the bot, the headless
// driver's settling): two flags, without the copies of ReadBoardState.
struct BoardActivity {
    bool started = false;  // the game scene is up and has laid out its cards
    // No merge, refill or other sequence of the board's is under way, and every card has come in and
    // taken its movement.
    bool atRest = false;
    // What has the player's attention: the board itself or a panel over it.
    GameStatesEnum screen = GameStatesEnum::game;
};

BoardActivity ReadBoardActivity();
// The first of those alone, for readers that need nothing else.
bool ReadBoardStarted();

// The object a press on the cell reaches when nothing stands in front of its card (null when the cell
// holds none), and whether that card is up under the finger.
const engine::GameObject* ReadCellCard(int x, int y);
bool ReadCardLifted(int x, int y);

}  // namespace epochs
