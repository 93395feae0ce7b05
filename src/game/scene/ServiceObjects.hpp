// SPDX-License-Identifier: MIT
#pragma once

#include "engine/World.hpp"

namespace epochs {

// The outside services' part of the start-up scene: InitSdks and, under it so that they last the whole
// run with it, the five service handlers and the event forwarder.
void BuildServiceObjects(engine::World& world);

}  // namespace epochs
