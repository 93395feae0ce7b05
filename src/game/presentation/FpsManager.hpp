// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// Sets the frame-rate target and a slightly reduced render resolution at start, and shows the frame
// time, smoothed, where it has a text to show it in.
class FpsManager : public engine::Component {
  public:
    static constexpr float kMaxQualityLoss = 15.0f;

    engine::Ref<engine::Sprite> text;
    int targetFrame = 60;
    float qualityLossRate = 10.0f;
    float deltaTime = 0.0f;

    void Start() override;
    void Update() override;
    // The smoothed frame time is only ever shown, so with nothing to show it in there is nothing to do.
    bool UpdateIsIdle() const override { return !text; }
};

}  // namespace epochs
