/*
 * Moves its object to the pointer each frame and hides the system's pointer from Start until
 * OnDestroy. The pictures show only for a mouse, and the press effect and smaller scale only while
 * its button is held.
 */
#include "game/presentation/CursorController.hpp"

#include "engine/World.hpp"

namespace epochs {

namespace {
constexpr float kPressedScale = 0.9f;

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}
}  // namespace

void CursorController::Start() {
    if (engine::Screen* screen = world().services().screen) screen->ShowSystemPointer(false);
    // The resting scale is kept so that each press scales from it, not from an already shrunken
    // one.
    firstScale = gameObject().localScale();
}

void CursorController::OnDestroy() {
    // The next scene may have no pointer of its own.
    if (engine::Screen* screen = world().services().screen) screen->ShowSystemPointer(true);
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
