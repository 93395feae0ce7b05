// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Services.hpp"

namespace epochs {

// The device's haptic tick, honouring the player's vibration setting.
class HapticManager {
  public:
    // Set by the scene to the platform's haptics; absent means a silent device.
    static inline engine::Haptics* haptics = nullptr;

    static void SelectionHaptic();
};

}  // namespace epochs
