// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Drawing.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// The one explanation bubble of the scene: shown at the pointer until the next press anywhere, parked
// outside the view otherwise.
class SkillPopup : public engine::Component {
  public:
    static constexpr engine::Vec3 kParked{-20.0f, -20.0f, 0.0f};
    static inline SkillPopup* instance = nullptr;

    engine::Ref<engine::Sprite> exText;
    // The bubble under the popup's object, placed above the pointer and kept inside the portrait frame.
    engine::Ref<engine::GameObject> bubble;
    engine::Vec3 bubbleSize{3.2f, 1.0f, 0.0f};

    void PopUpUpdate(engine::Vec3 pos, const std::string& ex);
    engine::Co CloserNumerator();
    void PopUpClose();
    bool Shown() const;

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }

  private:
    void PlaceBubble();
    bool closing_ = false;
};

}  // namespace epochs
