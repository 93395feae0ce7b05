// SPDX-License-Identifier: MIT
#pragma once

#include "engine/World.hpp"

namespace epochs {

// The game scene's counters, era displays, technology panel, skill hand and the lose, win and restart
// panels, with the components that drive them.
void BuildEconomyObjects(engine::World& world);

}  // namespace epochs
