// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// The game's own mouse pointer: a picture in place of the system's that follows the mouse and dips
// while the button is held. A finger on a touch screen, or no pointer at all, shows none.
class CursorController : public engine::Component {
  public:
    engine::Ref<engine::GameObject> clickEffectImg;
    // The drawing of the pointer itself, shown only while a mouse drives the pointer.
    engine::Ref<engine::GameObject> pointerImg;
    engine::Vec3 firstScale = engine::Vec3::One();

    void Start() override;
    void Update() override;
    bool UpdateIsIdle() const override;
    void OnDestroy() override;
};

}  // namespace epochs
