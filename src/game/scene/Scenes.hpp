// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "engine/World.hpp"

namespace epochs {

inline constexpr int kStartupScene = 0;
inline constexpr int kGameScene = 1;

// Where the board's top row lies: the board is centred in the portrait view, with room above for the
// counters and below for the skill hand.
inline constexpr float kBoardTopRowY = 2.625f;

// Registers the game's templates and both scenes with the world.
void RegisterGame(engine::World& world);
// Builds the start-up scene at once, as the app's launch does.
void LaunchGame(engine::World& world);

std::string_view SceneName(int index);

}  // namespace epochs
