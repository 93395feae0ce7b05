// SPDX-License-Identifier: MIT
#pragma once

#include "engine/World.hpp"

namespace epochs {

// The settings button in the screen's bottom right corner and the small menu it opens beside it, with
// the sound and vibration toggles.
void BuildSettingsObjects(engine::World& world);

}  // namespace epochs
