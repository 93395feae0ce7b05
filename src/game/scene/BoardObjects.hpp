// SPDX-License-Identifier: MIT
#pragma once

#include "engine/World.hpp"

namespace epochs {

// The board's part of the game scene: the board, the card factory and its card layer, the
// movement-range overlay, the lesson's blocker and the clouds.
void BuildBoardObjects(engine::World& world);

}  // namespace epochs
