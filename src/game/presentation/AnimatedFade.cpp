/*
 * Scales a sprite's three alphas by the share of the fade still left. Each frame starts from the
 * values Awake captured, so the scaling does not compound.
 */
#include "game/presentation/AnimatedFade.hpp"

#include <algorithm>
#include <cmath>

namespace epochs {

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

void AnimatedFade::Update() {
    if (!sprite || !animator) return;
    const auto clip = animator->states.find(animator->currentState());
    float left = 1.0f;
    if (clip != animator->states.end() && clip->second.duration > 0.0f) {
        const float t = animator->stateTime() / clip->second.duration;
        // With fadeFrom at 0.5, three quarters through the clip gives 0.25 / 0.5, half visible. A
        // fadeFrom of 1 or more means no fade and avoids dividing by zero.
        left = fadeFrom < 1.0f ? std::clamp((1.0f - t) / (1.0f - fadeFrom), 0.0f, 1.0f) : 1.0f;
    }
    const auto scaled = [left](std::uint8_t a) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) * left));
    };
    sprite->color.a = scaled(shownColor_);
    sprite->textColor.a = scaled(shownText_);
    sprite->outline.a = scaled(shownOutline_);
}

}  // namespace epochs
