// SPDX-License-Identifier: MIT
#pragma once

#include "engine/World.hpp"

namespace epochs {

// The clouds over the board, one per region of data/Clouds.json, under one "Clouds" object. Built after
// the lesson's blocker, so that where both hold a cell the cloud keeps it once the blocker goes.
void BuildCloudObjects(engine::World& world);

}  // namespace epochs
