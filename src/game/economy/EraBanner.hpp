// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"

namespace epochs {

// The banner that announces a new era. It hides itself when its animation ends (the animator's
// "hidden" event) or when the player taps it (the button beside it).
class EraBanner : public engine::Component {
  public:
    static constexpr const char* kEndEvent = "hidden";

    void Hide();

    void Awake() override;
    void OnEnable() override;
};

}  // namespace epochs
