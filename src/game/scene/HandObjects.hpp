// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/World.hpp"

namespace epochs {

class SkillManager;

// The skill hand below the board (every card the player can hold, each ready to be carried onto the
// board, dimmed while unaffordable, explaining itself when tapped), the hint glows over the board and
// the explanation bubble.
void BuildHandObjects(engine::World& world, SkillManager& manager, std::vector<std::string>& problems);

}  // namespace epochs
