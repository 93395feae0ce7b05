// SPDX-License-Identifier: MIT
#pragma once

#include "game/presentation/ButtonShower.hpp"

namespace epochs {

// A button outside the technology panel that grants the spear card for free, once it is pressed.
class UnlockSpear : public PressOnceButton {
  public:
    void ClickFunc();
    // The button would give the player something: the lesson is over and the spear card is not in
    // the hand.
    static bool Worthwhile();
};

// Shows the free-spear button only while a press would give the player something, after the lesson,
// and brings it back when the spear has left the hand (the gunpowder replaces it).
class UnlockSpearShower : public ButtonShower {
  protected:
    bool Wanted() const override { return UnlockSpear::Worthwhile(); }
};

}  // namespace epochs
