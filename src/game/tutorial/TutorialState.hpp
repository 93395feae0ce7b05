// SPDX-License-Identifier: MIT
#pragma once

#include <optional>

#include "game/model/Enums.hpp"
#include "game/tutorial/FirstTutorial.hpp"

namespace epochs {

// Where the teaching stands now, for readers outside the scene (the dumps, tools and tests): the first
// game's lesson and the skill whose animated hint is up.
struct TutorialState {
    FirstTutorial::Status lesson;
    std::optional<SkillName> hint;
};

TutorialState ReadTutorialState();

}  // namespace epochs
