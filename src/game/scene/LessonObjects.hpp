// SPDX-License-Identifier: MIT
#pragma once

#include "engine/World.hpp"
#include "game/tutorial/FirstTutorial.hpp"

namespace epochs {

// The lesson's templates: its five hints, three information panels and the overlay of the first
// technology panel.
inline constexpr int kFoodMergeHintTemplate = 1101;
inline constexpr int kIndustryMergeHintTemplate = 1102;
inline constexpr int kSeedSkillHintTemplate = 1103;
inline constexpr int kHumanMergeHintTemplate = 1104;
inline constexpr int kSwapHintTemplate = 1105;
inline constexpr int kFoodPanelTemplate = 1106;
inline constexpr int kIndustryPanelTemplate = 1107;
inline constexpr int kHumanPanelTemplate = 1108;
inline constexpr int kTechnologyPanelTemplate = 1109;

void RegisterLessonTemplates(engine::World& world);

// The screen's canvas, the counters' group the lesson hides at first, the skill hint panels with their
// backdrop, and the lesson's wiring to them. Built after the counters and the skill hand.
void BuildLessonObjects(engine::World& world, FirstTutorial& lesson);

}  // namespace epochs
