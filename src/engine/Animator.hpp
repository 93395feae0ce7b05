// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Pool.hpp"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    Vec3 value;
};
// Cards that carry clips come and go with merges, so their clips live in the pool.
using Keyframes = std::vector<Keyframe, PoolAllocator<Keyframe>>;

// A clip of keyframed local scale and position offset. A clip with an `endEvent` reports it once
// each time it reaches its end.
struct AnimationClip {
    float duration = 0.0f;
    bool loop = false;
    Keyframes scale;
    Keyframes offset;
    PoolString endEvent;
};

// Plays named states, one at a time, and says which one is playing. The default state plays each time
// the object is shown, and from the first frame when it was set after the component was added.
class Animator : public Component {
  public:
    std::map<PoolString, AnimationClip, std::less<>,
             PoolAllocator<std::pair<const PoolString, AnimationClip>>>
        states;
    PoolString defaultState;
    float speed = 1.0f;  // playback speed: 2 plays a clip in half its time
    std::function<void(std::string_view event)> onEvent;

    void Play(std::string_view state);
    std::string_view currentState() const { return current_; }
    bool IsPlaying(std::string_view state) const { return current_ == state; }
    float stateTime() const { return static_cast<float>(time_); }

    void OnEnable() override;
    void Start() override;
    void Update() override;
    bool UpdateIsIdle() const override;

  private:
    void Sample(const AnimationClip& clip);
    PoolString current_;
    double time_ = 0.0;  // double, as the world's clock, so a clip ends on the same frame at any frame rate
    bool ended_ = false;
    Vec3 restPosition_;
};

}  // namespace engine
