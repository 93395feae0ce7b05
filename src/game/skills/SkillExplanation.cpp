// SPDX-License-Identifier: MIT
#include "game/skills/SkillExplanation.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillPopup.hpp"

namespace epochs {

namespace {
// Shows a skill card's explanation for a tap or a still hold. A press stores its position in
// mouseDownPos, which also serves as the mark that an explanation is pending. Drags and the
// release compare the pointer with that position to update or close the popup, and Text fills in
// the current price.
constexpr float kZero = 1e-10f;
constexpr std::string_view kCostMark = "{cost}";
}  // namespace

std::string WithCost(std::string text, int cost) {
    const std::string price = std::to_string(cost);
    // The search resumes after the inserted price, so it never rescans its own output. With cost
    // 25, "Pay {cost}" becomes "Pay 25".
    for (std::size_t at = text.find(kCostMark); at != std::string::npos; at = text.find(kCostMark, at)) {
        text.replace(at, kCostMark.size(), price);
        at += price.size();
    }
    return text;
}

std::string SkillExplanation::Text() const {
    const engine::GameObject* card = gameObject().parent();
    const SkillCard* skill = card != nullptr ? card->GetComponent<SkillCard>() : nullptr;
    return skill != nullptr ? WithCost(explanation, skill->skillValue) : explanation;
}

// The limit is on the squared length, so it amounts to a distance of 0.00001 from zero.
bool SkillExplanation::Pending() const {
    return mouseDownPos.x * mouseDownPos.x + mouseDownPos.y * mouseDownPos.y >= kZero;
}

bool SkillExplanation::Near(engine::Vec3 p) const {
    const float dx = p.x - mouseDownPos.x;
    const float dy = p.y - mouseDownPos.y;
    // Comparing squares avoids a root: offsets of 0.3 and 0.3 give 0.18, under 0.25, and count as
    // near.
    return dx * dx + dy * dy < kStillReach * kStillReach;
}

void SkillExplanation::OnPointerDown() {
    if (GridSystem::MatchActive || GameStates::gameState != GameStatesEnum::game) {
        // Clearing the position makes the drags and release of a refused press do nothing.
        mouseDownPos = {};
        return;
    }
    const engine::Vec3 p = world().input().pointerPosition();
    mouseDownPos = {p.x, p.y, 0.0f};
    PlaySound(SoundTypes::Button);
}

void SkillExplanation::OnPointerDrag() {
    touchTime += world().deltaTime();
    if (!Pending() || touchTime < kHoldTime) return;
    SkillPopup* popup = SkillPopup::instance;
    const engine::Vec3 p = world().input().pointerPosition();
    if (Near(p)) {
        if (popup != nullptr) popup->PopUpUpdate(p, Text());
        return;
    }
    // Once the pointer has left, coming back during the same press does not reopen the popup.
    mouseDownPos = {};
    if (popup != nullptr) popup->PopUpClose();
}

void SkillExplanation::OnPointerUp() {
    if (!Pending()) return;
    SkillPopup* popup = SkillPopup::instance;
    const engine::Vec3 p = world().input().pointerPosition();
    if (popup != nullptr) {
        if (Near(p)) {
            popup->PopUpUpdate(p, Text());
        } else if (touchTime < kTapTime) {
            // A flick explains the card it started on, by that card: the pointer may be anywhere by
            // now, out of the window too.
            popup->PopUpUpdate(mouseDownPos, Text());
        } else {
            popup->PopUpClose();
        }
    }
    touchTime = 0.0f;
    mouseDownPos = {};
}

}  // namespace epochs
