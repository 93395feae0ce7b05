// SPDX-License-Identifier: MIT
#include "game/skills/BuffParticle.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace epochs {

void BuffParticle::Awake() {
    if (auto* sprite = gameObject().GetComponent<engine::Sprite>()) {
        fullAlpha_ = sprite->color.a;
        sprite->SetEnabled(false);
    }
    // At rest until played: a board full of skill targets has a dozen of these, nearly always still.
    if (!isPlaying()) SleepUpdates();
}

void BuffParticle::PlayAt(engine::Vec3 position) {
    gameObject().setPosition(position);
    remaining_ = kDuration;
    Show(0.0f);
    WakeUpdates();
}

void BuffParticle::Update() {
    if (remaining_ <= 0.0f) return;
    remaining_ -= world().deltaTime();
    Show(std::clamp(1.0f - remaining_ / kDuration, 0.0f, 1.0f));
    if (remaining_ <= 0.0f) SleepUpdates();
}

void BuffParticle::Show(float progress) {
    auto* sprite = gameObject().GetComponent<engine::Sprite>();
    if (sprite == nullptr) return;
    sprite->SetEnabled(remaining_ > 0.0f);
    gameObject().setLocalScale(engine::Vec3::One() * (kStartScale + (kEndScale - kStartScale) * progress));
    // Full light for the first half, then fading out.
    const float fade = progress < 0.5f ? 1.0f : 2.0f * (1.0f - progress);
    sprite->color.a = static_cast<std::uint8_t>(static_cast<float>(fullAlpha_) * fade);
}

}  // namespace epochs
