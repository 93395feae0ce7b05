// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

#include "engine/Animator.hpp"
#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// Fades a sprite out over the last part of its animator's clip: the animator moves and scales, this
// carries the colour track the clips lack. The sprite's own colours are its fully shown look.
class AnimatedFade : public engine::Component {
  public:
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<engine::Animator> animator;
    float fadeFrom = 0.5f;  // the clip's fraction at which the fade begins

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool UpdateIsIdle() const override;

  private:
    struct Alphas {
        std::uint8_t color;
        std::uint8_t text;
        std::uint8_t outline;
    };
    // The sprite's, its text's and its outline's alpha for where the clip stands.
    Alphas Faded() const;

    std::uint8_t shownColor_ = 255;
    std::uint8_t shownText_ = 255;
    std::uint8_t shownOutline_ = 0;
};

}  // namespace epochs
