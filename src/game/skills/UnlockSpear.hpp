// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// A button outside the technology panel that grants the spear card for free, once it is pressed.
class UnlockSpear : public engine::Component {
  public:
    void ClickFunc();
    // The button would give the player something: the lesson is over and the spear card is not in
    // the hand.
    static bool Worthwhile();
    // Still shrinking away after its press.
    bool pressed() const { return pressed_; }

    void OnEnable() override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

// Shows the free-spear button only while a press would give the player something, after the lesson,
// and brings it back
// when the spear has left the hand (the gunpowder replaces it).
class UnlockSpearShower : public engine::Component {
  public:
    engine::Ref<engine::GameObject> button;

    void Update() override;
    bool UpdateIsIdle() const override;

  private:
    // Whether the button is to be shown or hidden now; nothing when it stays as it is.
    std::optional<bool> Change() const;
};

}  // namespace epochs
