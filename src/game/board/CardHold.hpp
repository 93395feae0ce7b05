// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Math.hpp"

namespace epochs {

// How a finger holds a card, the same for the board's cards and the hand's skill cards: how much a
// lifted card grows, how far the finger goes before the card follows and how closely it then trails,
// the nudge of a press the busy board could not take, and that press while it waits.
class CardHold {
  public:
    static constexpr float kLiftScale = 1.2f;
    static constexpr float kFollowThreshold = 0.15f;
    static constexpr float kFollowRate = 0.9f;
    static constexpr float kNudgeGrowth = 0.12f;
    static constexpr float kNudgeTime = 0.25f;

    // A finger went down on the card: where `mayLift` holds, `lift` runs with where it went down, at once
    // or, while the board is busy, as soon as it is free if the finger is still down and `mayLift` still
    // holds then. So a press is never lost without a sign. The wait is a timed sequence on `host` and
    // ends with it.
    void Press(engine::Component& host, std::function<bool()> mayLift,
               std::function<void(engine::Vec3)> lift);
    // The finger came up or the touch was taken: whether a press was still waiting, so nothing lifted.
    bool LetGo();

    // One frame of a held card under the finger: once the finger has moved past the threshold from
    // where it went down, the card trails it for the rest of the hold, even back within the threshold.
    static void Follow(engine::GameObject& card, engine::Vec3 pressedAt, engine::Vec3 pointer,
                       bool& following);

  private:
    engine::Co LiftWhenFree(std::function<bool()> mayLift, std::function<void(engine::Vec3)> lift);

    bool pressWaiting_ = false;
    engine::Vec3 waitingPress_;
};

}  // namespace epochs
