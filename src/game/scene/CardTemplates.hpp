// SPDX-License-Identifier: MIT
#pragma once

#include "engine/World.hpp"

namespace epochs {

// Registers every card and effect template under the stable id the authored records name it by.
void RegisterCardTemplates(engine::World& world);

// The overlay cell of the movement-range overlay, with its dark panel.
inline constexpr int kOverlayCellTemplate = 901;
void RegisterOverlayTemplate(engine::World& world);

}  // namespace epochs
