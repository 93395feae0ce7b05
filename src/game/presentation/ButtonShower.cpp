// SPDX-License-Identifier: MIT
#include "game/presentation/ButtonShower.hpp"

#include "engine/World.hpp"

namespace epochs {

namespace {
// Shows and hides a button by polling, and lets a pressed one shrink away before it is
// deactivated. Change decides, Update applies the answer and UpdateIsIdle asks the same question.
// The two classes meet in `pressed_`: ShrinkAway sets it, and while the button is still active
// Change then leaves it to the tween.
constexpr float kShrinkTime = 0.4f;
}  // namespace

void PressOnceButton::ShrinkAway() {
    pressed_ = true;
    // The completion runs later, so it holds a Ref and tests it: the object may be gone by then.
    const engine::Ref<engine::GameObject> self(&gameObject());
    // Shrunk to nothing the button is gone: it leaves the screen, so no finger can press it again.
    world().tweens().Scale(gameObject(), {}, kShrinkTime).SetEase(engine::Ease::OutBounce).OnComplete([self] {
        if (self) self->SetActive(false);
    });
}

bool ButtonShower::Pressed(const engine::GameObject& shown) const {
    // Keyed by the button itself, so assigning another button brings a fresh lookup.
    if (pressOf_.get() != &shown) {
        pressOf_ = &shown;
        press_ = shown.GetComponent<PressOnceButton>();
    }
    const PressOnceButton* press = press_.get();
    return press != nullptr && press->pressed();
}

std::optional<bool> ButtonShower::Change() const {
    const engine::GameObject* shown = button.get();
    if (shown == nullptr) return std::nullopt;
    // Once the tween has hidden the button, the flag no longer holds it back; OnEnable clears it
    // on the next showing.
    if (Pressed(*shown) && shown->activeSelf()) return std::nullopt;
    if (Waits()) return std::nullopt;
    const bool wanted = Wanted();
    if (wanted == shown->activeSelf()) return std::nullopt;
    return wanted;
}

void ButtonShower::Update() {
    engine::GameObject* shown = button.get();
    if (shown == nullptr) return;
    if (const std::optional<bool> wanted = Change()) {
        if (*wanted) {
            // ShrinkAway leaves the scale at zero, so it must be restored or the button would come
            // back invisible.
            shown->setLocalScale(engine::Vec3::One());
            Showing(*shown);
        }
        shown->SetActive(*wanted);
    } else if (shown->activeSelf() && !Pressed(*shown)) {
        Showing(*shown);
    }
}

bool ButtonShower::UpdateIsIdle() const {
    return !Change().has_value();
}

}  // namespace epochs
