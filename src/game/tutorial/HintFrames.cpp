// SPDX-License-Identifier: MIT
#include "game/tutorial/HintFrames.hpp"

namespace epochs {

// Builds picture names from a skill's own name and an index, and lists them from 0 to 11 in
// playing order.
std::string HintFrameName(SkillName skill, int index) {
    return "hint." + std::string(ToString(skill)) + "." + std::to_string(index);
}

std::vector<std::string> HintFrameNames(SkillName skill) {
    std::vector<std::string> names;
    for (int i = 0; i < kHintFrameCount; ++i) names.push_back(HintFrameName(skill, i));
    return names;
}

}  // namespace epochs
