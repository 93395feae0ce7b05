// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string_view>

#include "engine/Component.hpp"

namespace epochs {

// Backs out of what its object shows when the player presses Escape, or the back key of a phone (the
// window reports both under one name): runs `onBack`, once per press, while the object is shown.
class BackKeyCloser : public engine::Component {
  public:
    static constexpr std::string_view kBackKey = "ESCAPE";

    std::function<void()> onBack;

    void Update() override;
    bool UpdateIsIdle() const override;
};

}  // namespace epochs
