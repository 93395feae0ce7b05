// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"

namespace epochs {

// The watchdog: a busy flag held for more than 3 s is released and the player gets the board back.
class BugFixer : public engine::Component {
  public:
    float timerTemp = 0.0f;

    void Update() override;
    bool UpdateIsIdle() const override;
    // Wired to a control in the scene; nothing in the game calls it.
    void GameStateBugFix();
};

}  // namespace epochs
