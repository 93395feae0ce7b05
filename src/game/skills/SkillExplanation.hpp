// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace epochs {

// `text` with every "{cost}" in it standing for `cost`: the price as the player pays it now.
std::string WithCost(std::string text, int cost);

// Explains the skill card it sits on: a tap, or holding the pointer still on the card, shows the card's
// explanation in the popup; moving away turns the press into a drag, which takes the popup away.
class SkillExplanation : public engine::Component {
  public:
    static constexpr float kHoldTime = 0.1f;
    static constexpr float kTapTime = 0.3f;
    static constexpr float kStillReach = 0.5f;

    engine::Vec3 mouseDownPos;  // zero: no explanation is pending for this press
    float touchTime = 0.0f;
    // "{cost}" in it stands for the card's price when it shows.
    std::string explanation;

    // The text as the player reads it now.
    std::string Text() const;

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;

  private:
    bool Pending() const;
    bool Near(engine::Vec3 p) const;
};

}  // namespace epochs
