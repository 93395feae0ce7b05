#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// A card of the skill hand and what one use costs in industry. The cost is the card's own price
// lowered by the game data's `skillCostReduce`; it shows on the card's cost label.
class SkillCard : public engine::Component {
  public:
    SkillName skillName = SkillName::seed;
    engine::Ref<engine::Sprite> valueText;
    // The price of one use as the scene sets it, before any reduction.
    int baseValue = 30;
    int skillValue = 30;
    engine::Vec3 firstPos;

    void ValueUpdate();
    void CardReset();

    // Every skill card whose object is in play (enabled), in the order they were enabled.
    static const std::vector<SkillCard*>& InPlay();

    // The reduction is taken from the price each time the card comes into play, so it is paid once
    // however often the hand shows and hides the card.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace epochs
