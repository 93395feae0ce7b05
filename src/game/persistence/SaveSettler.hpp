// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class World;
}

namespace epochs {

// Before a save: lets the moves under way finish, on the game's own clock, so that the record written
// holds what the game will have once they are done: no merge lost halfway, none paid twice, every
// counter at its final value. Returns the game time it took.
double SettleMovesUnderWay(engine::World& world);

// Whether nothing the player set going is still on its way into the game data.
bool MovesSettled();

}  // namespace epochs
