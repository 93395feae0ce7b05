// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Channel.hpp"
#include "engine/Component.hpp"

namespace engine {

// A pressable control: lifting the finger after a press on it raises `onClick`, which the scene wires
// to what the control does. It catches no pointer by itself; a Collider beside it lets the pointer
// reach it, and World::Click presses it directly.
class Button : public Component {
  public:
    Channel<> onClick;

    void OnPointerDown() override { pressed_ = true; }
    void OnPointerUp() override {
        if (!pressed_) return;
        pressed_ = false;
        onClick.Raise();
    }
    void OnPointerCancel() override { pressed_ = false; }
    // A press that the control's hiding interrupted is not finished by a later release.
    void OnDisable() override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

}  // namespace engine
