// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Math.hpp"
#include "game/board/CardHold.hpp"
#include "game/model/GridObj.hpp"

namespace engine {
class SortingGroup;
}

namespace epochs {

// Turns the pointer into a drag of the card it sits on (a child of the card's root): lift on press,
// follow the pointer, hand the card to the board on release. A press while the board is busy is never
// lost without a sign: the card lifts as soon as the board is free if the finger is still down, and a
// finger lifted before that gives the card a small nudge.
class Dragger : public engine::Component {
  public:
    // The sorting orders of a card root: the lifted order also marks an accepted press.
    static constexpr int kRestingOrder = 0;
    static constexpr int kLiftedOrder = 18;
    static constexpr float kLiftScale = CardHold::kLiftScale;

    engine::Vec3 mouseDownPos;  // only x and y are used
    GridObjPtr gridObject;
    engine::Vec3 firstScale = engine::Vec3::One();
    bool dragControl = false;

    void Awake() override;
    void Start() override;
    void Start2();
    void SortFix();

    void OnPointerDown() override;
    void OnPointerDrag() override;
    void OnPointerUp() override;
    // The system took the touch: the card goes back to its cell, and no move is made.
    void OnPointerCancel() override;

  private:
    // Hands the held card to the board as if dropped at `where`.
    void Drop(engine::Vec3 where);
    engine::GameObject& root() const;
    engine::SortingGroup* rootOrder() const;
    bool Lifted() const;
    // The press may lift the card now: the state lets the player act and the card can move.
    bool MayLift() const;
    void Lift(engine::Vec3 pressedAt);
    engine::Co Nudge();

    CardHold hold_;
};

}  // namespace epochs
