// SPDX-License-Identifier: MIT
#include "game/tutorial/TextDelay.hpp"

#include "engine/Drawing.hpp"
#include "engine/GameObject.hpp"

namespace epochs {

void TextDelay::OnEnable() {
    if (auto* text = gameObject().GetComponent<engine::Sprite>()) text->SetEnabled(false);
    // A call still pending from an earlier showing would end this one's second early.
    CancelInvoke(&TextDelay::TextOpen);
    Invoke(&TextDelay::TextOpen, kDelay);
}

void TextDelay::TextOpen() {
    if (auto* text = gameObject().GetComponent<engine::Sprite>()) text->SetEnabled(true);
}

}  // namespace epochs
