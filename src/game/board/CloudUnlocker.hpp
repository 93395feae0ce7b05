// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Drawing.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// A cloud over part of the board. Its object's LockArea keeps the cells it covers out of play; once the
// player's level reaches `techCount` the cloud offers its unlock control, and unlocking it blows the
// cloud away, which frees the cells.
class CloudUnlocker : public engine::Component {
  public:
    static constexpr float kDestroyDelay = 1.0f;

    int techCount = 1;
    std::string animName;
    int cloudId = 0;
    engine::Ref<engine::GameObject> cloudUnlockObj;
    engine::Ref<engine::Sprite> techCountText;
    engine::Ref<engine::Sprite> hexa;
    engine::Ref<engine::Sprite> hexaOtline;

    engine::Co CloudUnlockWait();
    // Bound to the control that `cloudUnlockObj` shows.
    void CloudUnlock();
    // Whether the unlock control is up and the cloud has not started opening.
    bool Unlockable() const;

    void OnEnable() override;

  private:
    // A region the game data records as opened was opened in an earlier session; so was one whose level
    // was passed before, or whose cells the saved board already uses (files from before the record).
    bool OpenedBefore() const;

    bool opening_ = false;
};

}  // namespace epochs
