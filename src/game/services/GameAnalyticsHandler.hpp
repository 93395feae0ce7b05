// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/services/PersistentSingleton.hpp"

namespace epochs {

// Starts the game-analytics service and names the events the game sends it.
class GameAnalyticsHandler : public PersistentSingleton<GameAnalyticsHandler> {
  public:
    static inline const std::string kLevelCompleted = "Level_Completed";

    void Init();
    void LogLevelComplete(int levelNumber);
    void LogCustomEvent(const std::string& eventName, float value);
};

}  // namespace epochs
