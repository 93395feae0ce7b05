// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Math.hpp"
#include "engine/Random.hpp"

namespace epochs {

// A curve of values over time, straight between its keys and flat beyond its ends.
struct AnimationCurve {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
    };
    std::vector<Key> keys;

    float Evaluate(float time) const;
};

// Shakes the view for a while on request: the camera jumps around its rest position with a strength
// that follows the curve, and always ends exactly at rest.
class CameraShaker : public engine::Component {
  public:
    // Requests a shake lasting this many seconds.
    static inline engine::Channel<float> CameraShake;

    AnimationCurve curve;
    float duration = 1.0f;
    float force = 1.0f;
    engine::Vec3 firstPos;

    void Shaker(float durationTime);
    engine::Co CameraShakeCr();

    void OnEnable() override;
    void Start() override;

  private:
    engine::Vec3 InsideUnitSphere();
    // The shake's own random source: a shake draws once a frame, and the game's one source must not
    // depend on how many frames a second the screen shows.
    engine::Random random_{0x5ca1ab1e};
};

}  // namespace epochs
