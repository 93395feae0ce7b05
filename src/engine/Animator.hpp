#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    Vec3 value;
};

// A clip of keyframed local scale and position offset. A clip with an `endEvent` reports it once
// each time it reaches its end.
struct AnimationClip {
    float duration = 0.0f;
    bool loop = false;
    std::vector<Keyframe> scale;
    std::vector<Keyframe> offset;
    std::string endEvent;
};

// Plays named states, one at a time, and says which one is playing. The default state plays each time
// the object is shown, and from the first frame when it was set after the component was added.
class Animator : public Component {
  public:
    std::map<std::string, AnimationClip> states;
    std::string defaultState;
    float speed = 1.0f;  // playback speed: 2 plays a clip in half its time
    std::function<void(const std::string& event)> onEvent;

    void Play(const std::string& state);
    const std::string& currentState() const { return current_; }
    bool IsPlaying(const std::string& state) const { return current_ == state; }
    float stateTime() const { return static_cast<float>(time_); }

    void OnEnable() override;
    void Start() override;
    void Update() override;

  private:
    void Sample(const AnimationClip& clip);
    std::string current_;
    double time_ = 0.0;  // double, as the world's clock, so a clip ends on the same frame at any frame rate
    bool ended_ = false;
    Vec3 restPosition_;
};

}  // namespace engine
