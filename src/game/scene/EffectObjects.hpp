// SPDX-License-Identifier: MIT
#pragma once

#include "engine/World.hpp"

namespace epochs {

// The gain effects' templates, one per resource kind: food, industry, human.
inline constexpr int kCollectEffectFoodTemplate = 801;
inline constexpr int kCollectEffectIndustryTemplate = 802;
inline constexpr int kCollectEffectHumanTemplate = 803;
void RegisterEffectTemplates(engine::World& world);

// The game scene's camera with its shaker, the pools of gain effects, the damage tint over the screen,
// the pointer's picture and the frame-rate settings.
void BuildEffectObjects(engine::World& world);

}  // namespace epochs
