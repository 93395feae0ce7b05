// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "game/services/PersistentSingleton.hpp"

namespace epochs {

// Starts the install-attribution service once the ad-mediation service is up.
class AttributionHandler : public PersistentSingleton<AttributionHandler> {
  public:
    void Init();
    void InitAttribution(const std::string& appToken);
};

}  // namespace epochs
