// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/World.hpp"
#include "game/scene/UiTexts.hpp"

namespace epochs {

// The way out of a jammed board: its button on the title row, over the era's name while it shows, and
// what shows and hides it.
void BuildReshuffle(engine::World& world, const UiTexts& texts, std::vector<std::string>& problems);

}  // namespace epochs
