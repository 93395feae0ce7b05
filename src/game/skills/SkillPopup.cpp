// SPDX-License-Identifier: MIT
#include "game/skills/SkillPopup.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"

namespace epochs {

namespace {
// The portrait frame's half extents, less a margin so the bubble's rim stays in view.
constexpr float kFrameHalfWidth = 2.7f - 0.08f;
constexpr float kFrameHalfHeight = 4.8f - 0.08f;
// How far above the pointer the bubble's centre floats, clear of the finger.
constexpr float kAbovePointer = 0.85f;
}  // namespace

void SkillPopup::PopUpUpdate(engine::Vec3 pos, const std::string& ex) {
    gameObject().setPosition({pos.x, pos.y, 0.0f});
    if (exText) exText->text = ex;
    PlaceBubble();
    // Every waiting close ends at the same next press, so one waiting is as good as many.
    if (!closing_) StartCoroutine(CloserNumerator());
}

engine::Co SkillPopup::CloserNumerator() {
    closing_ = true;
    engine::World* host = &world();
    // The press that showed the popup, if it came within the same frame, does not close it.
    co_await engine::NextFrame{};
    co_await engine::Until{[host] { return host->input().pointerPressedThisFrame(); }};
    closing_ = false;
    PopUpClose();
}

void SkillPopup::PopUpClose() {
    gameObject().setPosition(kParked);
}

bool SkillPopup::Shown() const {
    return !(gameObject().position() == kParked);
}

void SkillPopup::PlaceBubble() {
    engine::GameObject* box = bubble.get();
    if (box == nullptr) return;
    const engine::Vec3 at = gameObject().position();
    const float halfW = bubbleSize.x * 0.5f;
    const float halfH = bubbleSize.y * 0.5f;
    const float x = std::clamp(at.x, -kFrameHalfWidth + halfW, kFrameHalfWidth - halfW);
    const float y = std::clamp(at.y + kAbovePointer, -kFrameHalfHeight + halfH, kFrameHalfHeight - halfH);
    box->setPosition({x, y, 0.0f});
}

}  // namespace epochs
