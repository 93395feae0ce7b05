// SPDX-License-Identifier: MIT
#include "game/presentation/CursorController.hpp"

#include "engine/World.hpp"

namespace epochs {

namespace {
// Moves its object to the pointer's position and shows the two pictures only for a mouse, the
// click effect only while its button is held. Start hides the system pointer and stores the
// resting scale that Update works from; OnDestroy shows the system pointer again. UpdateIsIdle
// makes Update's comparisons without writing.
constexpr float kPressedScale = 0.9f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

void CursorController::Start() {
    if (engine::Screen* screen = world().services().screen) screen->ShowSystemPointer(false);
    // Update multiplies this stored scale, not the current one, so a long hold does not shrink the
    // pointer further each frame.
    firstScale = gameObject().localScale();
}

void CursorController::OnDestroy() {
    // The next scene may have no pointer of its own.
    if (engine::Screen* screen = world().services().screen) screen->ShowSystemPointer(true);
}

// Has to test each value Update writes, by the same formulas, or it would report idle while one is
// out of date.
bool CursorController::UpdateIsIdle() const {
    const engine::Input& input = world().input();
    const bool mouse = input.pointerDevice() == engine::PointerDevice::Mouse;
    const bool held = mouse && input.pointerHeld();
    const auto shows = [](const engine::Ref<engine::GameObject>& object, bool shown) {
        return !object || object->activeSelf() == shown;
    };
    return gameObject().position() == input.pointerPosition() && shows(pointerImg, mouse) &&
           shows(clickEffectImg, held) &&
           gameObject().localScale() == (held ? firstScale * kPressedScale : firstScale);
}

void CursorController::Update() {
    const engine::Input& input = world().input();
    const bool mouse = input.pointerDevice() == engine::PointerDevice::Mouse;
    gameObject().setPosition(input.pointerPosition());
    Show(pointerImg, mouse);
    const bool held = mouse && input.pointerHeld();
    Show(clickEffectImg, held);
    gameObject().setLocalScale(held ? firstScale * kPressedScale : firstScale);
}

}  // namespace epochs
