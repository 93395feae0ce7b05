// SPDX-License-Identifier: MIT
#include "game/board/CardHold.hpp"

#include <utility>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"

namespace epochs {

// Turns a finger press into a card lift, at once on an idle board or later through a waiting
// coroutine, and moves the held card. The flag pressWaiting_ ties the steps together: Press sets
// it, LetGo clears and reports it, and LiftWhenFree lifts only if it is still set.
void CardHold::Press(engine::Component& host, std::function<bool()> mayLift,
                     std::function<void(engine::Vec3)> lift) {
    if (!mayLift()) return;
    const engine::Vec3 pointer = host.world().input().pointerPosition();
    if (!GridSystem::MatchActive) {
        lift(pointer);
        return;
    }
    pressWaiting_ = true;
    waitingPress_ = pointer;
    host.StartCoroutine(LiftWhenFree(std::move(mayLift), std::move(lift)));
}

engine::Co CardHold::LiftWhenFree(std::function<bool()> mayLift, std::function<void(engine::Vec3)> lift) {
    co_await engine::Until{[this] { return !pressWaiting_ || !GridSystem::MatchActive; }};
    if (!pressWaiting_) co_return;
    // Cleared before the lift, so that the later LetGo returns false and its caller knows the
    // press is no longer waiting.
    pressWaiting_ = false;
    // Counted from where the finger went down, so a finger that has moved on drags the card at once.
    if (mayLift()) lift(waitingPress_);
}

bool CardHold::LetGo() {
    return std::exchange(pressWaiting_, false);
}

void CardHold::Follow(engine::GameObject& card, engine::Vec3 pressedAt, engine::Vec3 pointer,
                      bool& following) {
    const float dx = pointer.x - pressedAt.x;
    const float dy = pointer.y - pressedAt.y;
    if (dx * dx + dy * dy > kFollowThreshold * kFollowThreshold) following = true;
    if (!following) return;
    const engine::Vec3 from = card.position();
    const engine::Vec3 to{pointer.x, pointer.y, 0.0f};
    // With the finger still at 1, a card at 0 goes to 0.9, then 0.99.
    card.setPosition(from + (to - from) * kFollowRate);
}

}  // namespace epochs
