// SPDX-License-Identifier: MIT
#include "game/economy/EraBanner.hpp"

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/GameObject.hpp"

namespace epochs {

// Hides the banner's own object on the animator's end event or on a tap of its button, whichever
// comes first; with one of these two parts absent the other still works.
void EraBanner::Awake() {
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->onEvent = [this](std::string_view event) {
            if (event == kEndEvent) Hide();
        };
    }
}

void EraBanner::OnEnable() {
    if (auto* button = gameObject().GetComponent<engine::Button>())
        Listen(button->onClick, [this] { Hide(); });
}

void EraBanner::Hide() {
    gameObject().SetActive(false);
}

}  // namespace epochs
