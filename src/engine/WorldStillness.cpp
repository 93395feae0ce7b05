#include <algorithm>
#include <limits>

#include "engine/World.hpp"

// When a still world next has something to do, and the frames before that, which only move the clock.

namespace engine {

bool World::MovesOrWaitsOnFrames() const {
    if (pendingScene_ >= 0 || !destroyAtEndOfFrame_.empty() || !pendingStart_.empty()) return true;
    if (!input_.Untouched() || pointerWasHeld_ || tweens_.ActiveCount() > 0) return true;
    for (const Component* component : updaters_) {
        if (WouldUpdate(*component) && !component->UpdateIsIdle()) {
            return true;
        }
    }
    if (timeScale_ > 0.0f) {
        for (const Sequence& sequence : sequences_) {
            if (sequence.dead) continue;
            if (sequence.owner.Get() == nullptr) return true;
            const WaitState& wait = sequence.handle.promise().wait;
            // A condition reads game state, which a frame that only moves the clock leaves alone: one
            // that is false now stays false until something else happens.
            if (wait.kind == WaitState::Kind::Until) {
                if (!wait.condition || wait.condition()) return true;
                continue;
            }
            if (wait.kind != WaitState::Kind::Seconds) return true;
        }
    }
    return false;
}

double World::NextWake() const {
    if (MovesOrWaitsOnFrames()) return time_;
    double next = std::numeric_limits<double>::infinity();
    if (timeScale_ > 0.0f) {
        for (const Sequence& sequence : sequences_) {
            const WaitState& wait = sequence.handle.promise().wait;
            if (!sequence.dead && wait.kind == WaitState::Kind::Seconds) next = std::min(next, wait.due);
        }
    }
    for (const ScheduledCall& call : calls_) {
        if (!call.done && call.owner.Get() != nullptr) next = std::min(next, call.due);
    }
    for (const DelayedDestroy& destroy : delayedDestroys_) next = std::min(next, destroy.due);
    return next;
}

bool World::Idle(float dt) {
    const float delta = dt * timeScale_;
    // The same test as the frame loop's for anything due, on the clock as this frame would leave it.
    if ((time_ + delta) + kTimeEpsilon >= NextWake()) return false;
    ++frame_;
    deltaTime_ = delta;
    time_ += deltaTime_;
    // Only tweens whose target is gone are left, and a step does nothing but let go of them.
    tweens_.Step(deltaTime_);
    if (sweepDue_) Sweep();
    input_.EndFrame();
    return true;
}

}  // namespace engine
