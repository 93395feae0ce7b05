// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

class BuffParticle;

// A card of the skill hand: dragged onto a cell and released, it applies its skill there and pays its
// cost in industry. The cost is the card's own price lowered by the game data's `skillCostReduce`; it
// shows on the card's cost label.
class SkillCard : public engine::Component {
  public:
    SkillName skillName = SkillName::seed;
    engine::Ref<engine::Sprite> valueText;
    // The price of one use as the scene sets it, before any reduction.
    int baseValue = 30;
    int skillValue = 30;
    engine::Vec3 firstPos;
    engine::Ref<BuffParticle> buffParticle;

    // The release handler: the skill acts on the cell under the card if the industry covers the cost.
    void SkillActive();
    // Applies the skill to a target; nothing changes and nothing is paid when the target does not suit.
    void SkillFunc(const GridObjPtr& cardInThisPos);
    void ValueUpdate();
    void CardReset();
    void CardScaleEffect(engine::GameObject& cardTransform);
    // Lowers the cost by a reduction, never below nothing.
    void LowerCost(int reduction);

    // Every skill card whose object is in play (enabled), in the order they were enabled.
    static const std::vector<SkillCard*>& InPlay();
    // For the start of a run only: cards of a world that is gone are in play no more.
    static void ForgetInPlay();
    // The price a card of `baseValue` costs after `reduction`, never below nothing.
    static int ReducedCost(int baseValue, int reduction);

    // The reduction is taken from the price each time the card comes into play, so it is paid once
    // however often the hand shows and hides the card.
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

  private:
    void GlowAndPay(const GridObj& target);
    void Pay();
    void ReportUse();
};

}  // namespace epochs
