// SPDX-License-Identifier: MIT
#include "game/economy/CollectInfos.hpp"

#include <string>

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"

namespace epochs {

void CollectInfos::Awake() {
    // The animation may run on a child, so that it moves the number while the pool places the object.
    if (auto* animator = gameObject().GetComponentInChildren<engine::Animator>(true)) {
        animator->onEvent = [this](std::string_view event) {
            if (event == kEndEvent) EffectComplete();
        };
    }
}

void CollectInfos::PlusValueUpdate(int value) {
    if (plusText) plusText->text = "+" + std::to_string(value);
}

void CollectInfos::EffectComplete() {
    gameObject().SetActive(false);
}

}  // namespace epochs
