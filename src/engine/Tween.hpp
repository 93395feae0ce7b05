// SPDX-License-Identifier: MIT
#pragma once

#include <memory>
#include <vector>

#include "engine/Callback.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace engine {

enum class Ease { Linear, OutQuad, OutBack, OutBounce };
float Evaluate(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

namespace detail {
struct TweenState;
}

// A running animation of an object's world position or local scale. It belongs to its target and ends
// silently, without its completion callback, when the target is destroyed.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    Tween& SetEase(Ease ease);
    // loops < 0 repeats forever; a yoyo loop runs forth, then back.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& OnComplete(Callback<void()> callback);

    bool IsActive() const;
    // Jumps to where the last loop ends (an endless yoyo: its start) and runs the completion callback.
    void Complete();
    void Kill(bool complete = false);  // stops; with `complete`, as Complete() first

  private:
    std::shared_ptr<detail::TweenState> state_;
};

class Tweens {
  public:
    Tween Move(GameObject& target, Vec3 worldEnd, float duration);
    Tween Scale(GameObject& target, Vec3 end, float duration);
    // Shakes the scale around its current value by `punch`, `vibrato` times, dying out to the start.
    Tween PunchScale(GameObject& target, Vec3 punch, float duration, int vibrato = 10,
                     float elasticity = 1.0f);

    // Every tween of the target; returns how many there were.
    int Kill(const GameObject& target, bool complete = false);
    int Complete(const GameObject& target);
    int ActiveCount(const GameObject& target) const;
    std::size_t ActiveCount() const;

    void Step(float dt);

  private:
    Tween Add(GameObject& target, int property, Vec3 start, Vec3 end, float duration);
    std::vector<std::shared_ptr<detail::TweenState>> active_;
};

}  // namespace engine
