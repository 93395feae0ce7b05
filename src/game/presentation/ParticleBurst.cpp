// SPDX-License-Identifier: MIT
#include "game/presentation/ParticleBurst.hpp"

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"

namespace epochs {

void ParticleBurst::Awake() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->onEvent = [this](std::string_view event) {
            if (event == kEndEvent) gameObject().SetActive(false);
        };
    }
}

void ParticleBurst::Play() {
    // A burst still under way starts again, as a replayed particle system would.
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

}  // namespace epochs
