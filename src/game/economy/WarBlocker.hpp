// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "game/presentation/ParticleBurst.hpp"

namespace epochs {

// A war block's arrival: its picture stays hidden until the falling rocket of its arrival animation
// lands, then it bounces in with a blast, a shake of the view and a bang.
class WarBlocker : public engine::Component {
  public:
    static constexpr const char* kLandingEvent = "RocketAnimComplete";
    static constexpr float kShakeTime = 0.1f;

    engine::Ref<engine::GameObject> objImage;
    engine::Ref<ParticleBurst> explosionFire;
    engine::Ref<engine::GameObject> rocket;
    engine::Vec3 objImageScale = engine::Vec3::One();

    // Called by the arrival animation when it ends.
    void RocketAnimComplete();

    void Start() override;
};

}  // namespace epochs
