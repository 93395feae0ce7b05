// SPDX-License-Identifier: MIT
#include "game/services/GameAnalyticsHandler.hpp"

#include "game/services/OutsideServices.hpp"

namespace epochs {

// Passes the start and the game's events to the game-analytics service, looked up anew on each
// call, and does nothing when there is none.
void GameAnalyticsHandler::Init() {
    if (GameAnalyticsService* service = OutsideServices::Get().gameAnalytics) service->Initialize();
}

void GameAnalyticsHandler::LogLevelComplete(int levelNumber) {
    if (GameAnalyticsService* service = OutsideServices::Get().gameAnalytics)
        service->CustomEvent(kLevelCompleted, static_cast<double>(levelNumber));
}

// Widening keeps the float's exact value, so 0.1f arrives as about 0.1000000015.
void GameAnalyticsHandler::LogCustomEvent(const std::string& eventName, float value) {
    if (GameAnalyticsService* service = OutsideServices::Get().gameAnalytics)
        service->CustomEvent(eventName, static_cast<double>(value));
}

}  // namespace epochs
