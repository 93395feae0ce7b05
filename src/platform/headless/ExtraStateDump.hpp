// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Json.hpp"
#include "engine/World.hpp"

namespace epochs::headless {

// The dump's "clouds", "settings" and "services" members.
void WriteCloudsSettingsServices(engine::json::Writer& w, const engine::World& world);

}  // namespace epochs::headless
