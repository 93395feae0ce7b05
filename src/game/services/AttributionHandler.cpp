// SPDX-License-Identifier: MIT
#include "game/services/AttributionHandler.hpp"

#include "game/services/InitSdks.hpp"
#include "game/services/OutsideServices.hpp"

namespace epochs {

void AttributionHandler::Init() {
    InitAttribution(InitSdks::Instance != nullptr ? InitSdks::Instance->settings.appToken
                                                  : ServiceSettings::PlaceholderToken());
}

void AttributionHandler::InitAttribution(const std::string& appToken) {
    AttributionConfig config;
    config.appToken = appToken;
    config.production = true;
    config.allowSuppressLog = true;
    config.logLevel = "info";
    config.sendInBackground = true;
    // The service keeps its own object for the whole run, as its component would.
    engine::GameObject& host = world().CreateObject("AttributionService");
    world().DontDestroyOnLoad(host);
    // With no service plugged in, the host object still exists but nothing starts.
    if (AttributionService* service = OutsideServices::Get().attribution) service->Start(config, host);
}

}  // namespace epochs
