// SPDX-License-Identifier: MIT
#include "engine/Animator.hpp"

#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace engine {

namespace {
// Frame times do not add up exactly; a clip whose end is a rounding error away has ended.
constexpr double kTimeEpsilon = 1e-6;

Vec3 SampleTrack(const Keyframes& keys, float t) {
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const float span = keys[i].time - keys[i - 1].time;
            const float u = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
            return Vec3::Lerp(keys[i - 1].value, keys[i].value, u);
        }
    }
    return keys.back().value;
}
}  // namespace

void Animator::Play(std::string_view state) {
    if (!current_.empty()) {
        const auto previous = states.find(current_);
        if (previous != states.end() && !previous->second.offset.empty())
            gameObject().setLocalPosition(restPosition_);
    }
    current_ = state;
    time_ = 0.0;
    ended_ = false;
    WakeUpdates();
    restPosition_ = gameObject().localPosition();
    const auto it = states.find(current_);
    if (it != states.end()) Sample(it->second);
}

void Animator::OnEnable() {
    // Showing an object starts its animation from the beginning.
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Start() {
    // Code that adds the component and then fills in its states misses the first OnEnable.
    if (current_.empty() && !defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    if (ended_) return;  // before the search by name, which most ended clips would pay every frame
    const auto it = states.find(current_);
    if (it == states.end()) return;
    const AnimationClip& clip = it->second;
    time_ += static_cast<double>(world().deltaTime()) * speed;
    if (time_ + kTimeEpsilon >= clip.duration) {
        if (clip.loop && clip.duration > 0.0f) {
            time_ = std::fmod(time_, static_cast<double>(clip.duration));
            // A loop that ended a rounding error short starts the next one from zero.
            if (time_ + kTimeEpsilon >= clip.duration) time_ = 0.0;
        } else {
            time_ = clip.duration;
            ended_ = true;
            // Until the next Play: most cards' clips have long ended, and asking each of them every
            // frame cost the busy board more than the few that play.
            SleepUpdates();
        }
        Sample(clip);
        if (!clip.endEvent.empty() && onEvent) onEvent(clip.endEvent);
        return;
    }
    Sample(clip);
}

bool Animator::UpdateIsIdle() const {
    return ended_ || !states.contains(current_);
}

void Animator::Sample(const AnimationClip& clip) {
    const auto t = static_cast<float>(time_);
    if (!clip.scale.empty()) gameObject().setLocalScale(SampleTrack(clip.scale, t));
    if (!clip.offset.empty()) gameObject().setLocalPosition(restPosition_ + SampleTrack(clip.offset, t));
}

}  // namespace engine
