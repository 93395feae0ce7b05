// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Json.hpp"
#include "engine/World.hpp"

namespace epochs::headless {

// The dump's view of the counters, panels, technologies, hand, era bar and analytics: `texts`,
// `panels`, `offer`, `hand`, `eraProgress` and `analytics`.
void WriteEconomyState(engine::json::Writer& w, const engine::World& world);

}  // namespace epochs::headless
