#pragma once

#include "engine/World.hpp"

namespace epochs {

// What the start-up scene shows while the game scene waits to load: the game's name over a picture of
// its ages, and a quiet mark that says the game is loading.
void BuildStartScreen(engine::World& world);

}  // namespace epochs
