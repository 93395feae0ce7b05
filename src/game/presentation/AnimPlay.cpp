// SPDX-License-Identifier: MIT
#include "game/presentation/AnimPlay.hpp"

#include "engine/GameObject.hpp"

namespace epochs {

// Looks up the animator on its own object in Awake, then plays the chosen state on each enable;
// without an animator it does nothing.
void AnimPlay::Awake() {
    anim = gameObject().GetComponent<engine::Animator>();
}

void AnimPlay::OnEnable() {
    if (!anim) return;
    anim->Play(animName);
    anim->speed = animSpeed;
}

}  // namespace epochs
