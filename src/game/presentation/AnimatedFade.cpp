// SPDX-License-Identifier: MIT
#include "game/presentation/AnimatedFade.hpp"

#include <algorithm>
#include <cmath>

namespace epochs {

// Fades by scaling three remembered alphas by how much of the clip is left. Awake records the
// alphas the sprite was set up with, OnEnable puts them back, and Update writes what Faded works
// out from the animator's clock. Faded starts from the recorded alphas, not the current ones, so
// repeated frames do not compound the fade.
void AnimatedFade::Awake() {
    if (!sprite) return;
    shownColor_ = sprite->color.a;
    shownText_ = sprite->textColor.a;
    shownOutline_ = sprite->outline.a;
}

// Shown again, a pooled effect starts fully visible, not as its last showing ended.
void AnimatedFade::OnEnable() {
    if (!sprite) return;
    sprite->color.a = shownColor_;
    sprite->textColor.a = shownText_;
    sprite->outline.a = shownOutline_;
}

AnimatedFade::Alphas AnimatedFade::Faded() const {
    const auto clip = animator->states.find(animator->currentState());
    float left = 1.0f;
    // An unknown state or one with no length leaves the sprite fully shown and avoids dividing by
    // zero.
    if (clip != animator->states.end() && clip->second.duration > 0.0f) {
        const float t = animator->stateTime() / clip->second.duration;
        // With fadeFrom 0.5, a clip three quarters through gives (1 - 0.75) / 0.5 = 0.5, so an
        // alpha of 255 becomes 128.
        left = fadeFrom < 1.0f ? std::clamp((1.0f - t) / (1.0f - fadeFrom), 0.0f, 1.0f) : 1.0f;
    }
    const auto scaled = [left](std::uint8_t a) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) * left));
    };
    return {scaled(shownColor_), scaled(shownText_), scaled(shownOutline_)};
}

void AnimatedFade::Update() {
    if (!sprite || !animator) return;
    const Alphas faded = Faded();
    sprite->color.a = faded.color;
    sprite->textColor.a = faded.text;
    sprite->outline.a = faded.outline;
}

bool AnimatedFade::UpdateIsIdle() const {
    if (!sprite || !animator) return true;
    const Alphas faded = Faded();
    return sprite->color.a == faded.color && sprite->textColor.a == faded.text &&
           sprite->outline.a == faded.outline;
}

}  // namespace epochs
