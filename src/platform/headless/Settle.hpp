// SPDX-License-Identifier: MIT
#pragma once

namespace engine {
class World;
}

namespace epochs::headless {

// The game scene is up and nothing it started is still under way: the board is idle, no count runs, no refill, merge or
// era change waits, and the board's snapshot has been taken. What is left waits for the player.
bool Settled(const engine::World& world);

// The same, without the snapshot, which only follows a second after the board's last change: the
// moment a player could make the next move and see its whole effect.
bool ReadyForPlayer();

}  // namespace epochs::headless
