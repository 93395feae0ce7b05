// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"

namespace epochs {

// The control that closes a skill hint. Each time its panel opens, its visuals (its direct children)
// stay hidden for `buttonActiveTimer` seconds, so the player watches the hint before closing it.
class TutorialButton : public engine::Component {
  public:
    float buttonActiveTimer = 1.5f;

    // Bound to the control's press. A press before the control has shown itself does nothing: there is
    // nothing on the screen yet to press.
    void ButtonClick();
    void ButtonActive();
    void ChildActivator(bool activeBool);
    bool Shown() const;

    void OnEnable() override;
};

}  // namespace epochs
