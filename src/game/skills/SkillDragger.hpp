// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/Tween.hpp"
#include "game/board/CardHold.hpp"

namespace engine {
class SortingGroup;
}

namespace epochs {

// Lets the player carry a skill card (this object's parent) from the hand to the board: the card lifts
// on an accepted press, follows the pointer, and its release raises the card's release event. A press
// while the board is busy waits for it: the card lifts once the board is free if the finger is still
// down, and a finger lifted before that gives the card a small nudge.
class SkillDragger : public engine::Component {
  public:
    static constexpr float kLiftScale = CardHold::kLiftScale;
    static constexpr float kScaleSettleDelay = 0.5f;

    // The card's release event, wired in the scene to its skill.
    std::function<void()> clickEvent;
    engine::Vec3 mouseDownPos;
    engine::Vec3 firstScale = engine::Vec3::One();
    bool dragControl = false;
    engine::Ref<engine::SortingGroup> sortingGroup;
    int sortingVal = 0;

    void Start2();
    // A press is accepted exactly while the card stands at its lifted scale.
    bool Held() const;

    void Awake() override;
    void Start() override;
    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    // The system took the touch: the card goes back to the hand unused.
    void OnPointerCancel() override;

  private:
    // The held card let go: used where it is, or put back in the hand.
    void Let(bool use);
    engine::GameObject& card() const;
    bool StateLetsPlay() const;
    void Lift(engine::Vec3 pressedAt);

    CardHold hold_;
    // Ended at the next lift, so that it never leaves the card between its two scales.
    engine::Tween nudge_;
};

}  // namespace epochs
