// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"

namespace epochs {

// A one-shot burst of light on a card (a pay-out, a landing): playing it shows its object, whose
// animator plays the burst from the start, and the object hides itself when the burst's clip ends.
class ParticleBurst : public engine::Component {
  public:
    static constexpr const char* kEndEvent = "burstEnd";

    void Play();

    void Awake() override;
};

}  // namespace epochs
