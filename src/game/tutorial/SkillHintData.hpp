// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/Json.hpp"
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
    // One for each skill with a panel of its own.
    std::vector<Hint> hints;
    // The skill whose panel each skill's hint opens: its own, or the one its entry `shows`; none where
    // the data gives the skill no hint.
    std::array<std::optional<SkillName>, kSkillNameCount> panelOf{};

    std::optional<SkillName> PanelOf(SkillName skill) const {
        return panelOf[static_cast<std::size_t>(skill)];
    }
};

// Reads the hints from "SkillHints" as parsed; a bad entry is named in `problems` and left out, and so
// is a skill that the data gives no hint.
SkillHintData ReadSkillHintData(const engine::json::Value& root, std::vector<std::string>& problems);
// Read once from the embedded file, for each language.
const SkillHintData& LoadSkillHintData(std::vector<std::string>& problems);

}  // namespace epochs
