// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Ref.hpp"

namespace epochs {

class SkillCard;

// Dims a skill card while the industry counter is below its cost.
class InactivePanel : public engine::Component {
  public:
    engine::Ref<engine::Sprite> sprite;
    engine::Ref<SkillCard> skillcard;

    bool Dimmed() const { return sprite && sprite->enabled(); }

    void Start() override;
    void Update() override;
    bool UpdateIsIdle() const override;

  private:
    bool ShouldDim() const;
};

}  // namespace epochs
