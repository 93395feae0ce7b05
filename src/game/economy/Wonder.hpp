// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"

namespace epochs {

// A wonder card: one human point every round while it stands on the board, each with its gain effect.
class Wonder : public engine::Component {
  public:
    static constexpr float kGainDelay = 0.2f;

    void Gain();

    void OnEnable() override;

  private:
    engine::Co cr1();
};

}  // namespace epochs
