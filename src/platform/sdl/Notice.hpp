// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace engine {
class World;
}

namespace epochs::sdl {

// A line along the foot of the window that stays through every scene: what the player must know
// about the machine (a saved game that cannot be written), over the game but clear of its controls.
void ShowNotice(engine::World& world, std::string text);

}  // namespace epochs::sdl
