// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// A button beside the board that is there only while a press would give the player something. Pressed,
// it shrinks away and leaves the screen, so that no second press takes what the first gave.
class PressOnceButton : public engine::Component {
  public:
    // Still shrinking away after its press.
    bool pressed() const { return pressed_; }

    void OnEnable() override { pressed_ = false; }

  protected:
    // Takes the press: the button shrinks to nothing and is hidden then.
    void ShrinkAway();

  private:
    bool pressed_ = false;
};

// Shows `button` while a press on it would give the player something, and hides it once it would not;
// a button shrinking away after its press is left to finish.
class ButtonShower : public engine::Component {
  public:
    engine::Ref<engine::GameObject> button;

    void Update() override;
    bool UpdateIsIdle() const override;

  protected:
    virtual bool Wanted() const = 0;
    // Whether the button stays as it is this frame, whatever `Wanted` says.
    virtual bool Waits() const { return false; }
    // The frame the button comes back and every frame it stays, unpressed: for a label that follows
    // the moment.
    virtual void Showing(engine::GameObject& shown) { (void)shown; }

  private:
    // Whether the button is to be shown or hidden now; nothing when it stays as it is.
    std::optional<bool> Change() const;
    // Whether the button is shrinking away after its press. Its press component is looked up once per
    // button: this is asked every frame, and the lookup was most of a busy board's cost of the shower.
    bool Pressed(const engine::GameObject& shown) const;
    mutable engine::Ref<const engine::GameObject> pressOf_;
    mutable engine::Ref<PressOnceButton> press_;
};

}  // namespace epochs
