// SPDX-License-Identifier: MIT
#include "game/services/SocialSdkHandler.hpp"

#include "engine/Ref.hpp"
#include "game/services/OutsideServices.hpp"

namespace epochs {

void SocialSdkHandler::Init() {
    SocialService* service = OutsideServices::Get().social;
    if (service == nullptr) return;
    // A repeated start takes this way, so no second pair of callbacks is handed over.
    if (service->IsInitialized()) {
        service->ActivateApp();
        return;
    }
    // The service may call back after this handler is gone.
    const engine::Ref<SocialSdkHandler> self(this);
    service->Init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
}

void SocialSdkHandler::InitCallback() {
    SocialService* service = OutsideServices::Get().social;
    if (service != nullptr && service->IsInitialized()) {
        service->ActivateApp();
    } else {
        world().LogLine("Failed to Initialize the social network SDK");
    }
}

void SocialSdkHandler::OnHideGame(bool isGameShown) {
    // Writes a fixed 1 on return, whatever scale was set before.
    world().setTimeScale(isGameShown ? 1.0f : 0.0f);
}

}  // namespace epochs
