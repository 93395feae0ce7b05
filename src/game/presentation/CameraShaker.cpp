// SPDX-License-Identifier: MIT
#include "game/presentation/CameraShaker.hpp"

#include "game/presentation/PlayerSettings.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace epochs {

// Moves the object around a stored rest position for a requested time, with the strength read from
// a curve. A request on the CameraShake channel reaches Shaker, which stores the duration and
// starts a coroutine that sets a new random offset each frame and finally the rest position. Start
// must have captured `firstPos` before a shake begins, since offsets are measured from it.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    // Takes the first key at or past `time`, so the keys must be in ascending order of time.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            // Between keys (0, 1) and (2, 0), a time of 0.5 gives u = 0.25 and a value of 0.75.
            const float u = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
            return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * u;
        }
    }
    return keys.back().value;
}

void CameraShaker::OnEnable() {
    Listen(CameraShake, [this](float seconds) { Shaker(seconds); });
}

void CameraShaker::Start() {
    firstPos = gameObject().position();
}

void CameraShaker::Shaker(float durationTime) {
    // A player who asked for less motion gets the landing's sound and no shaking screen.
    if (PlayerSettings::Current().ReducedMotion()) return;
    duration = durationTime;
    StartCoroutine(CameraShakeCr());
}

engine::Co CameraShaker::CameraShakeCr() {
    float elapsed = 0.0f;
    while (true) {
        // Tested before the time advances, so the frame that reaches the duration still shows an
        // offset and the next one restores the rest position.
        if (elapsed >= duration) {
            gameObject().setPosition(firstPos);
            co_return;
        }
        elapsed += world().deltaTime();
        // The curve is read by the fraction of the shake done, so keys from 0 to 1 fit a shake of
        // whatever length.
        const float strength = curve.Evaluate(duration > 0.0f ? elapsed / duration : 1.0f);
        gameObject().setPosition(firstPos + InsideUnitSphere() * (strength * force));
        co_await engine::NextFrame{};
    }
}

engine::Vec3 CameraShaker::InsideUnitSphere() {
    // Rejection keeps the points even over the ball; about half the tries land inside.
    while (true) {
        const engine::Vec3 p{random_.Range(-1.0f, 1.0f), random_.Range(-1.0f, 1.0f),
                             random_.Range(-1.0f, 1.0f)};
        if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
    }
}

}  // namespace epochs
