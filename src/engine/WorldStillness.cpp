// SPDX-License-Identifier: MIT
#include <algorithm>
#include <limits>

#include "engine/World.hpp"

// When a still world next has something to do, and the frames before that, which only move the clock.

namespace engine {

bool World::MovesOrWaitsOnFrames() const {
    if (pendingScene_ >= 0 || !destroyAtEndOfFrame_.empty() || !pendingStart_.empty()) return true;
    if (!input_.Untouched() || pointerWasHeld_ || tweens_.ActiveCount() > 0) return true;
    if (liveUpdatersAt_ == updaterChanges_) {
        // Found by the last frame's update loop and nothing changed since: only those can update.
        for (const std::uint32_t index : liveUpdaters_) {
            const Component* component = updaters_[index];
            if (WouldUpdate(*component) && !component->UpdateIsIdle()) return true;
        }
    } else {
        for (const Component* component : updaters_) {
            if (WouldUpdate(*component) && !component->UpdateIsIdle()) return true;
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
    double idleCallDue = 0.0;
    return NextWake(idleCallDue);
}

double World::NextWake(double& idleCallDue) const {
    const double never = std::numeric_limits<double>::infinity();
    idleCallDue = never;
    if (MovesOrWaitsOnFrames()) return time_;
    double next = never;
    if (timeScale_ > 0.0f) {
        for (const Sequence& sequence : sequences_) {
            const WaitState& wait = sequence.handle.promise().wait;
            if (!sequence.dead && wait.kind == WaitState::Kind::Seconds) next = std::min(next, wait.due);
        }
    }
    for (const ScheduledCall& call : calls_) {
        if (call.done || call.owner.Get() == nullptr) continue;
        // Nothing such a call reads changes before something else wakes the world.
        if (call.host->CallIsIdle(call.key)) {
            idleCallDue = std::min(idleCallDue, call.due);
        } else {
            next = std::min(next, call.due);
        }
    }
    for (const DelayedDestroy& destroy : delayedDestroys_) next = std::min(next, destroy.due);
    return next;
}

int World::IdleFrames(float dt, int frames) {
    const float delta = dt * timeScale_;
    double idleCallDue = 0.0;
    double wake = NextWake(idleCallDue);
    int done = 0;
    for (; done < frames; ++done) {
        // The same test as the frame loop's for anything due, on the clock as this frame would leave it.
        if ((time_ + delta) + kTimeEpsilon >= wake) break;
        ++frame_;
        deltaTime_ = delta;
        time_ += deltaTime_;
        const bool callsDue = time_ + kTimeEpsilon >= idleCallDue;
        // Refreshes that find nothing changed schedule themselves again, as they would in a frame.
        if (callsDue) RunScheduledCalls();
        // Only tweens whose target is gone are left, and a step does nothing but let go of them.
        tweens_.Step(deltaTime_);
        const bool swept = sweepDue_;
        if (sweepDue_) Sweep();
        input_.EndFrame();
        if (callsDue || swept) wake = NextWake(idleCallDue);
    }
    return done;
}

}  // namespace engine
