// SPDX-License-Identifier: MIT
#include "game/economy/WarBlocker.hpp"

#include "engine/World.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/presentation/CameraShaker.hpp"

namespace epochs {

namespace {
// Hides a war block's picture at zero scale until its arrival animation reports the landing, then
// grows the picture back with a bounce while the blast, shake and bang go off together.
constexpr float kImageBounceTime = 0.6f;
}  // namespace

void WarBlocker::Start() {
    if (objImage) {
        // Saved before the next line zeroes it, or the bounce would have no size to grow back to.
        objImageScale = objImage->localScale();
        objImage->setLocalScale({});
    }
    world().tweens().Kill(gameObject(), true);
}

void WarBlocker::RocketAnimComplete() {
    if (objImage)
        world().tweens().Scale(*objImage, objImageScale, kImageBounceTime).SetEase(engine::Ease::OutBounce);
    if (explosionFire) explosionFire->Play();
    CameraShaker::CameraShake.Raise(kShakeTime);
    PlaySound(SoundTypes::Bang);
}

}  // namespace epochs
