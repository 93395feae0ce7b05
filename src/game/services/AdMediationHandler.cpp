// SPDX-License-Identifier: MIT
#include "game/services/AdMediationHandler.hpp"

#include "game/services/AttributionHandler.hpp"
#include "game/services/InitSdks.hpp"
#include "game/services/OutsideServices.hpp"

namespace epochs {

// Sets up the ad-mediation service and starts it, with the attribution service's start hung on its
// ready signal. Does nothing when there is no service.
void AdMediationHandler::Init() {
    OutsideServices& outside = OutsideServices::Get();
    AdMediationService* service = outside.adMediation;
    if (service == nullptr) return;
    service->OnInitialized([] {
        if (AttributionHandler::Instance != nullptr) AttributionHandler::Instance->Init();
    });
    service->SetSdkKey(InitSdks::Instance != nullptr ? InitSdks::Instance->settings.sdkKey
                                                     : ServiceSettings::PlaceholderKey());
    service->SetUserId(outside.deviceId);
    service->SetVerboseLogging(true);
    service->Initialize();
}

}  // namespace epochs
