// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Math.hpp"

namespace epochs {

// The glow a skill card plays on the cell it acted on: a ring of light that swells and fades. It rests
// hidden (its sprite disabled) between plays; a new play starts it over.
class BuffParticle : public engine::Component {
  public:
    static constexpr float kDuration = 0.6f;
    static constexpr float kStartScale = 0.5f;
    static constexpr float kEndScale = 1.5f;

    void PlayAt(engine::Vec3 position);
    bool isPlaying() const { return remaining_ > 0.0f; }

    void Awake() override;
    void Update() override;
    bool UpdateIsIdle() const override { return !isPlaying(); }

  private:
    void Show(float progress);
    float remaining_ = 0.0f;
    std::uint8_t fullAlpha_ = 255;
};

}  // namespace epochs
