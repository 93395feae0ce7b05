// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// Picks, for the skill of the held card, which cells the hint glows light.
class SkillHelperStarter : public engine::Component {
  public:
    void ShowHelpers(SkillName skillName);
    void UnshowHelpers();
};

}  // namespace epochs
