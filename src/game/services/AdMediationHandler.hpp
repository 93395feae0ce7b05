// SPDX-License-Identifier: MIT
#pragma once

#include "game/services/PersistentSingleton.hpp"

namespace epochs {

// Configures and starts the ad-mediation service; its being ready starts the attribution service.
class AdMediationHandler : public PersistentSingleton<AdMediationHandler> {
  public:
    void Init();
};

}  // namespace epochs
