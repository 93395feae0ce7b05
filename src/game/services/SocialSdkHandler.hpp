// SPDX-License-Identifier: MIT
#pragma once

#include "game/services/PersistentSingleton.hpp"

namespace epochs {

// Starts the social-network service; while the service covers the game, the game stands still.
class SocialSdkHandler : public PersistentSingleton<SocialSdkHandler> {
  public:
    void Init();
    void InitCallback();
    void OnHideGame(bool isGameShown);
};

}  // namespace epochs
