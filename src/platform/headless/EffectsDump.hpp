// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Json.hpp"
#include "engine/World.hpp"

namespace epochs::headless {

// The dump's view of the screen effects: `effects` (the "+N" gain effects in flight, each with its
// kind, text and world position), `camera` (the view's offset from its rest) and `tint` (the damage
// tint's alpha as drawn now, 0 to 1, 0 when off).
void WriteEffectsState(engine::json::Writer& w, const engine::World& world);

}  // namespace epochs::headless
