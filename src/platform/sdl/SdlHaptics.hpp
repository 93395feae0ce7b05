// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Services.hpp"

namespace epochs::sdl {

// Desktops have no motor to tick; the selection pulse is felt nowhere.
class SdlHaptics final : public engine::Haptics {
  public:
    void SelectionPulse() override {}
};

}  // namespace epochs::sdl
