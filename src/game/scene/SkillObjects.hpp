// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Animator.hpp"
#include "engine/World.hpp"
#include "game/scene/UiTexts.hpp"

namespace epochs {

// The technology panel with every era's buttons, the skill hand and the free-spear button. Returns the
// panel's animator, which the counters open and the hand closes.
engine::Animator& BuildSkillObjects(engine::World& world, const UiTexts& texts,
                                    std::vector<std::string>& problems);

}  // namespace epochs
