// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/services/PersistentSingleton.hpp"

namespace epochs {

// Forwards the game's level completions and other events to the analytics services.
class EventHandler : public PersistentSingleton<EventHandler> {
  public:
    // Called when a covered board region opens, with the region's id.
    void LevelComplete(int levelNumber);
    void PowerUp(const std::string& age, const std::string& powerUp);
    void CustomEvent(const std::string& eventName, float value);
};

}  // namespace epochs
