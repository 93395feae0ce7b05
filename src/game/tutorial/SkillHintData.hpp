// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/model/Enums.hpp"

namespace epochs {

// The skill hint panels' designer data, from data/SkillHints.json.
struct SkillHintData {
    struct Hint {
        SkillName skill = SkillName::spear;
        std::string title;
        std::string text;
    };
    // How long each panel's close control stays hidden after the panel opens.
    float closeDelay = 1.5f;
    std::string close;
    std::vector<Hint> hints;
};

// Read once from the embedded file; a bad entry is named in `problems` and left out.
const SkillHintData& LoadSkillHintData(std::vector<std::string>& problems);

}  // namespace epochs
