// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Json.hpp"
#include "engine/World.hpp"

namespace epochs::headless {

// The skill hand's cards with their costs, the lit hint glows and the explanation bubble.
void WriteSkillState(engine::json::Writer& w, const engine::World& world);

}  // namespace epochs::headless
