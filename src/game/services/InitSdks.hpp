// SPDX-License-Identifier: MIT
#pragma once

#include "game/services/PersistentSingleton.hpp"
#include "game/services/ServiceSettings.hpp"

namespace epochs {

// Starts the outside services through their handlers when the app launches, and keeps them for the
// whole run. The handlers must exist before it starts.
class InitSdks : public PersistentSingleton<InitSdks> {
  public:
    bool isSdkOpen = true;
    ServiceSettings settings;

    void Init();

    void Awake() override;
    void Start() override;
};

}  // namespace epochs
