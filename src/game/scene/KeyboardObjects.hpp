// SPDX-License-Identifier: MIT
#pragma once

#include "engine/World.hpp"

namespace epochs {

// Play by keys: the cursor's frame on the board and the ring around the focused control.
void BuildKeyboardObjects(engine::World& world);

}  // namespace epochs
