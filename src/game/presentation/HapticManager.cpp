// SPDX-License-Identifier: MIT
#include "game/presentation/HapticManager.hpp"

#include "game/model/GameDatas.hpp"

namespace epochs {

// Sends one selection pulse if the vibration setting is on and haptics is set.
void HapticManager::SelectionHaptic() {
    if (GameDatas::gameDataReso().vibrationSetting && haptics != nullptr) haptics->SelectionPulse();
}

}  // namespace epochs
