// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// Names the skill of one card of the hand; at its start the card hides itself unless the skill is held.
class SkillActiveControl : public engine::Component {
  public:
    SkillName skillName = SkillName::seed;

    void Start() override;
};

}  // namespace epochs
