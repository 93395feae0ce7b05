// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/model/Enums.hpp"

namespace epochs {

// The pictures of a skill's hint loop, which the renderer draws: the card dragged from the hand to its
// target, then what happens there.
inline constexpr int kHintFrameCount = 12;

// "hint.<skill>.<index>", index 0 to kHintFrameCount - 1.
std::string HintFrameName(SkillName skill, int index);
std::vector<std::string> HintFrameNames(SkillName skill);

}  // namespace epochs
