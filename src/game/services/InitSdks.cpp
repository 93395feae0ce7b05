// SPDX-License-Identifier: MIT
#include "game/services/InitSdks.hpp"

#include "game/services/AdMediationHandler.hpp"
#include "game/services/CrashAnalyticsHandler.hpp"
#include "game/services/GameAnalyticsHandler.hpp"
#include "game/services/SocialSdkHandler.hpp"

namespace epochs {

// Loads the service settings on waking and starts the service handlers in Start. The settings must
// be loaded by then, because the ad-mediation and attribution handlers read their key and token
// from this instance.
void InitSdks::Awake() {
    PersistentSingleton::Awake();
    // An object that is not the singleton stops here and neither persists nor loads settings.
    if (!IsInstance()) return;
    world().DontDestroyOnLoad(gameObject());
    std::vector<std::string> problems;
    settings = ServiceSettings::Load(world().services().dataFolder, problems);
    for (const std::string& problem : problems) world().LogLine(problem);
}

void InitSdks::Start() {
    Init();
}

// A handler that does not exist yet is passed over without a message.
void InitSdks::Init() {
    if (!isSdkOpen) return;
    if (AdMediationHandler::Instance != nullptr) AdMediationHandler::Instance->Init();
    if (SocialSdkHandler::Instance != nullptr) SocialSdkHandler::Instance->Init();
    if (GameAnalyticsHandler::Instance != nullptr) GameAnalyticsHandler::Instance->Init();
    if (CrashAnalyticsHandler::Instance != nullptr) CrashAnalyticsHandler::Instance->Init();
}

}  // namespace epochs
