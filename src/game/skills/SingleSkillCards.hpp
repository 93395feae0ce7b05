// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

class BuffParticle;

// A hand card bound to one fixed skill, with its own price and a plainer use than a SkillCard: no
// sound, no report and no hints. Its release event calls SkillActive. The price is not lowered by
// `skillCostReduce`.
class SingleSkillCard : public engine::Component {
  public:
    engine::Vec3 firstPos;

    // The release handler: acts on the cell under the card if the industry covers the price.
    void SkillActive();
    void CardReset();

    void Start() override;

  protected:
    virtual int Price() const = 0;
    // Applies the skill to the target; nothing changes and nothing is paid when it does not suit.
    virtual void Apply(const GridObjPtr& target) = 0;
    void Pay() const;
    static void Glow(BuffParticle* glow, const GridObj& target);
};

// Plants a food card on an empty cell.
class SeedSkill : public SingleSkillCard {
  public:
    int seedValue = 2;
    engine::Ref<BuffParticle> buffParticle;
    // The scene may give the card a cost label; the card itself never writes it.
    engine::Ref<engine::Sprite> valueText;

  protected:
    int Price() const override { return seedValue; }
    void Apply(const GridObjPtr& target) override;
};

// Takes one beast for 2 food.
class SpearSkill : public SingleSkillCard {
  public:
    int skillValue = 4;

  protected:
    int Price() const override { return skillValue; }
    void Apply(const GridObjPtr& target) override;
};

// Gives any card 3 cells of movement for its next move, whatever its movement now.
class WheelSkill : public SingleSkillCard {
  public:
    int skillValue = 3;
    engine::Ref<BuffParticle> buffParticle;

  protected:
    int Price() const override { return skillValue; }
    void Apply(const GridObjPtr& target) override;
};

// Raises a level 1 food, industry or human card to level 2.
class CraftSkill : public SingleSkillCard {
  public:
    int skillValue = 3;
    engine::Ref<BuffParticle> buffParticle;

  protected:
    int Price() const override { return skillValue; }
    void Apply(const GridObjPtr& target) override;
};

// Builds the next wonder on an empty cell.
class ReligiousSkill : public SingleSkillCard {
  public:
    int skillValue = 30;
    engine::Ref<BuffParticle> buffParticle;

  protected:
    int Price() const override { return skillValue; }
    void Apply(const GridObjPtr& target) override;
};

}  // namespace epochs
