// SPDX-License-Identifier: MIT
#include "engine/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/GameObject.hpp"
#include "engine/Pool.hpp"

namespace engine {

namespace {
enum Property { kPosition, kScale, kPunchScale };

// Four arcs of one parabola, each moved sideways and up so that they meet at 1. As n equals d
// squared, the first reaches 1 at t = 1/d; the second has its low point of 0.75 at 1.5/d and is
// back at 0.25 + 0.75 = 1 at 2/d.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::OutBack: {
            constexpr float c1 = 1.70158f;
            // The curve overshoots before it settles: at t = 0.5, u is -0.5 and the result about
            // 1.09.
            const float u = t - 1.0f;
            return 1.0f + (c1 + 1.0f) * u * u * u + c1 * u * u;
        }
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

namespace detail {
struct TweenState {
    Ref<GameObject> target;
    int property = kPosition;
    Vec3 start;
    // For a punch this is the swing added to start, not a value to arrive at.
    Vec3 end;
    float duration = 0.0f;
    float elapsed = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    int vibrato = 10;
    float elasticity = 1.0f;
    Callback<void()> onComplete;
    bool active = true;

    Vec3 ValueAt(float progress) const {
        if (property == kPunchScale) {
            // A damped sine: full swings at first, fading to rest exactly at the end.
            const float decay = std::pow(1.0f - progress, 1.0f + elasticity);
            // Vibrato counts half waves: with 10 and elasticity 1, progress 0.05 gives a sine of 1
            // and a decay of 0.95 squared, so about 0.9 of the punch is added.
            const float swing = std::sin(progress * static_cast<float>(vibrato) * std::numbers::pi_v<float>);
            return start + end * (swing * decay);
        }
        return Vec3::Lerp(start, end, Evaluate(ease, progress));
    }

    void Apply(Vec3 value) const {
        GameObject* object = target.get();
        if (object == nullptr) return;
        if (property == kPosition) {
            object->setPosition(value);
        } else {
            object->setLocalScale(value);
        }
    }

    // Where the last loop ends: a punch settles back at the start, and so does a yoyo after an even number
    // of runs (or, when it is endless, at the end of a round trip).
    Vec3 FinalValue() const {
        if (property == kPunchScale) return start;
        if (loopType == LoopType::Yoyo && (loops < 0 || loops % 2 == 0)) return start;
        return end;
    }

    void Finish(bool runCallback) {
        if (!active) return;
        // Cleared before the callback runs, so a callback that completes or kills this tween again
        // changes nothing.
        active = false;
        if (!target) return;
        Apply(FinalValue());
        if (runCallback && onComplete) onComplete();
    }

    // Advances by dt; returns true when the tween has run its course.
    bool Advance(float dt) {
        elapsed += dt;
        // There is nothing to divide by here: a counted tween ends at once, and an endless one
        // stays without moving its target.
        if (duration <= 0.0f) return loops >= 0;
        const float cycles = elapsed / duration;
        // The small margin ends the tween on the step where rounding leaves the sum just short of
        // the last cycle.
        if (loops >= 0 && cycles >= static_cast<float>(loops) - 1e-5f) return true;
        const auto cycle = static_cast<long>(std::floor(cycles));
        float progress = cycles - static_cast<float>(cycle);
        // Odd runs of a yoyo go backwards: 0.6 s into a 0.5 s loop is cycle 1 with progress 0.2,
        // which becomes 0.8.
        if (loopType == LoopType::Yoyo && cycle % 2 == 1) progress = 1.0f - progress;
        Apply(ValueAt(progress));
        return false;
    }
};
}  // namespace detail

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) {
        // Zero is taken as one run; a negative count repeats without end.
        state_->loops = loops == 0 ? 1 : loops;
        state_->loopType = type;
    }
    return *this;
}

Tween& Tween::OnComplete(Callback<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    return state_ && state_->active && state_->target;
}

void Tween::Complete() {
    if (state_) state_->Finish(true);
}

void Tween::Kill(bool complete) {
    if (!state_) return;
    if (complete) {
        state_->Finish(true);
    } else {
        // The target keeps the value of the last step, and the callback does not run.
        state_->active = false;
    }
}

Tween Tweens::Add(GameObject& target, int property, Vec3 start, Vec3 end, float duration) {
    auto state = std::allocate_shared<detail::TweenState>(PoolAllocator<detail::TweenState>());
    state->target = &target;
    state->property = property;
    state->start = start;
    state->end = end;
    state->duration = duration;
    active_.push_back(state);
    return Tween(state);
}

Tween Tweens::Move(GameObject& target, Vec3 worldEnd, float duration) {
    return Add(target, kPosition, target.position(), worldEnd, duration);
}

Tween Tweens::Scale(GameObject& target, Vec3 end, float duration) {
    return Add(target, kScale, target.localScale(), end, duration);
}

Tween Tweens::PunchScale(GameObject& target, Vec3 punch, float duration, int vibrato, float elasticity) {
    Tween tween = Add(target, kPunchScale, target.localScale(), punch, duration);
    // Add has just appended this tween, so the last entry is its state.
    active_.back()->vibrato = vibrato;
    active_.back()->elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return tween;
}

int Tweens::Kill(const GameObject& target, bool complete) {
    int count = 0;
    // Walks by index and holds its own copy of each state, since a completion callback may add
    // tweens to the list; those are visited too.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        auto state = active_[i];
        if (!state->active || state->target.get() != &target) continue;
        ++count;
        if (complete) {
            state->Finish(true);
        } else {
            state->active = false;
        }
    }
    return count;
}

int Tweens::Complete(const GameObject& target) {
    return Kill(target, true);
}

int Tweens::ActiveCount(const GameObject& target) const {
    return static_cast<int>(std::count_if(active_.begin(), active_.end(), [&](const auto& s) {
        return s->active && s->target.get() == &target;
    }));
}

std::size_t Tweens::ActiveCount() const {
    return static_cast<std::size_t>(
        std::count_if(active_.begin(), active_.end(), [](const auto& s) { return s->active && s->target; }));
}

void Tweens::Step(float dt) {
    // Tweens made by a completion callback start on the next step.
    const std::size_t count = active_.size();
    // Most steps end no tween: the list is then left as it is, not searched for ones to drop. One ended
    // by a completion callback in a place already passed goes in the next step.
    bool ended = false;
    for (std::size_t i = 0; i < count; ++i) {
        // Held by pointer while it only moves its target; a share of it is taken only for the completion
        // callback, which may make tweens (and so move this list) or drop the last other share.
        detail::TweenState* state = active_[i].get();
        if (!state->active) {
            ended = true;
            continue;
        }
        if (!state->target) {
            state->active = false;
            ended = true;
            continue;
        }
        if (!state->Advance(dt)) continue;
        ended = true;
        const std::shared_ptr<detail::TweenState> finishing = active_[i];
        finishing->Finish(true);
    }
    if (ended) std::erase_if(active_, [](const auto& s) { return !s->active || !s->target; });
}

}  // namespace engine
