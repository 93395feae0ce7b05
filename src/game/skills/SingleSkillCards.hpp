// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"
#include "game/model/GridObj.hpp"
#include "game/rules/SkillRules.hpp"

namespace epochs {

class BuffParticle;

// A hand card bound to one fixed skill, with its own price and a plainer use than a SkillCard: no
// sound, no report and no hints. Its release event calls SkillActive. The price is not lowered by
// `skillCostReduce`. Its numbers are the skill's single card's in "SkillRules".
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
    int seedValue = rules::SingleCardOf(SkillName::seed).cost;
    engine::Ref<BuffParticle> buffParticle;
    // The scene may give the card a cost label; the card itself never writes it.
    engine::Ref<engine::Sprite> valueText;

  protected:
    int Price() const override { return seedValue; }
    void Apply(const GridObjPtr& target) override;
};

// Takes one beast for its `gain` in food.
class SpearSkill : public SingleSkillCard {
  public:
    int skillValue = rules::SingleCardOf(SkillName::spear).cost;

  protected:
    int Price() const override { return skillValue; }
    void Apply(const GridObjPtr& target) override;
};

// A card of `skill` that glows on the cell it acted on; its numbers are the skill's single card's.
template <SkillName skill>
class GlowingSkillCard : public SingleSkillCard {
  public:
    int skillValue = rules::SingleCardOf(skill).cost;
    engine::Ref<BuffParticle> buffParticle;

  protected:
    int Price() const override { return skillValue; }
    void Apply(const GridObjPtr& target) override;
};

// Gives any card its `movement` for its next move, whatever its movement now.
using WheelSkill = GlowingSkillCard<SkillName::wheel>;
// Raises a food, industry or human card of level `from`, and only that level, to `level`.
using CraftSkill = GlowingSkillCard<SkillName::craft>;
// Builds the next wonder on an empty cell.
using ReligiousSkill = GlowingSkillCard<SkillName::religious>;

template <>
void WheelSkill::Apply(const GridObjPtr& target);
template <>
void CraftSkill::Apply(const GridObjPtr& target);
template <>
void ReligiousSkill::Apply(const GridObjPtr& target);

}  // namespace epochs
