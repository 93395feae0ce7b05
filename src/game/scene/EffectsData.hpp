// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/Drawing.hpp"
#include "game/presentation/CameraShaker.hpp"

namespace epochs {

// The designer's values for the special cards and the screen's effects, from "Effects". A value the
// file lacks keeps the default below and is named once in `problems`.
struct EffectsData {
    int rocketMaxTimer = 5;
    int rocketCultureValue = 40;

    float effectRise = 0.75f;  // how far a "+N" rises, world units
    float effectTime = 1.0f;   // its whole flight, seconds
    float effectFadeFrom = 0.55f;
    float effectTextSize = 0.3f;
    engine::Color foodColor{150, 236, 112, 255};
    engine::Color industryColor{255, 186, 96, 255};
    engine::Color humanColor{140, 196, 255, 255};

    float shakeForce = 1.0f;
    AnimationCurve shakeCurve{{{0.0f, 0.14f}, {0.5f, 0.1f}, {1.0f, 0.0f}}};

    float tintEdge = 0.85f;
    float tintEdgeWidth = 0.45f;
    int tintSteps = 15;

    int targetFrame = 60;
    float qualityLossRate = 10.0f;

    static EffectsData Load(std::vector<std::string>& problems);
};

}  // namespace epochs
