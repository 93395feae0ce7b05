// SPDX-License-Identifier: MIT
#include "game/services/EventHandler.hpp"

#include <cstdio>
#include <cstdlib>

#include "game/services/GameAnalyticsHandler.hpp"
#include "game/services/InitSdks.hpp"
#include "game/services/OutsideServices.hpp"

namespace epochs {

namespace {
// Passes the game's level, custom and power-up events on to the publisher service and the
// GameAnalyticsHandler. Level and custom events are dropped unless InitSdks exists with isSdkOpen
// set. Past that check, a missing service or handler is skipped and the log line is still written.
bool SdkOpen() {
    return InitSdks::Instance != nullptr && InitSdks::Instance->isSdkOpen;
}

// The shortest decimal text that reads back as this very float ("2.5", not "2.500000").
std::string Decimal(float value) {
    char text[32];
    // Nine significant digits are enough for any finite float to read back exactly. 2.5 fails as
    // "2" and stops at "2.5"; a NaN equals nothing, so it runs through all nine rounds and still
    // returns its text.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof(text), "%.*g", digits, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}
}  // namespace

void EventHandler::LevelComplete(int levelNumber) {
    if (!SdkOpen()) return;
    if (PublisherAnalyticsService* publisher = OutsideServices::Get().publisher)
        publisher->LevelComplete(levelNumber, 1, "Level", "Level");
    if (GameAnalyticsHandler::Instance != nullptr)
        GameAnalyticsHandler::Instance->LogLevelComplete(levelNumber);
    world().LogLine("LevelNumberComplete=" + std::to_string(levelNumber));
}

void EventHandler::CustomEvent(const std::string& eventName, float value) {
    if (!SdkOpen()) return;
    if (GameAnalyticsHandler::Instance != nullptr)
        GameAnalyticsHandler::Instance->LogCustomEvent(eventName, value);
    world().LogLine(eventName + "_____" + Decimal(value));
}

void EventHandler::PowerUp(const std::string& age, const std::string& powerUp) {
    if (PublisherAnalyticsService* publisher = OutsideServices::Get().publisher)
        publisher->PowerUpUsed("PowerUp", age, 1, powerUp);
}

}  // namespace epochs
