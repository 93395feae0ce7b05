// SPDX-License-Identifier: MIT
#include "game/skills/SingleSkillCards.hpp"

#include "engine/GameObject.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/skills/BuffParticle.hpp"
#include "game/skills/SkillRelease.hpp"
#include "game/skills/SkillTargets.hpp"

namespace epochs {

void SingleSkillCard::Start() {
    firstPos = gameObject().position();
}

void SingleSkillCard::CardReset() {
    gameObject().setPosition(firstPos);
}

void SingleSkillCard::SkillActive() {
    const GridObjPtr target = ReleasedOver(gameObject().position(), Price());
    CardReset();
    if (target) Apply(target);
}

void SingleSkillCard::Pay() const {
    // The event takes a change, so a price of 4 is raised as -4.
    SourceManager::SourceUpdateAction.Raise(CardType::industry, -Price());
}

void SingleSkillCard::Glow(BuffParticle* glow, const GridObj& target) {
    if (glow != nullptr) glow->PlayAt(target.gridPos);
}

void SeedSkill::Apply(const GridObjPtr& target) {
    if (!IsEmptyCell(*target)) return;
    // The spawn event carries just the record, so the card type must be written before it is
    // raised.
    target->cardType = CardType::food;
    ResourceSystem::CardSpawnThisGridAction.Raise(target);
    Glow(buffParticle.get(), *target);
    Pay();
}

void SpearSkill::Apply(const GridObjPtr& target) {
    if (!IsStandingBeast(*target)) return;
    const engine::Vec3 where = target->gridPos;
    target->obj->GetComponent<Resource>()->BeastDestroy();
    const int food = rules::SingleCardOf(SkillName::spear).gain;
    CollectEffectManager::EffectPlayAction.Raise(CardType::food, food, where);
    SourceManager::SourceUpdateAction.Raise(CardType::food, food);
    Pay();
}

template <>
void WheelSkill::Apply(const GridObjPtr& target) {
    if (!HoldsCard(*target)) return;
    target->obj->GetComponent<Resource>()->MovementSkill(rules::SingleCardOf(SkillName::wheel).movement,
                                                         true);
    Pay();
    Glow(buffParticle.get(), *target);
}

template <>
void CraftSkill::Apply(const GridObjPtr& target) {
    const rules::SingleCardRule& craft = rules::SingleCardOf(SkillName::craft);
    if (target->cardLevel != craft.from || !RaisableTo(*target, craft.level)) return;
    ResourceSystem::ThisGridLevelUpAction.Raise(target, craft.level);
    Glow(buffParticle.get(), *target);
    Pay();
}

template <>
void ReligiousSkill::Apply(const GridObjPtr& target) {
    if (!IsEmptyCell(*target)) return;
    target->cardType = CardType::wonders;
    ResourceSystem::CardSpawnThisGridAction.Raise(target);
    Glow(buffParticle.get(), *target);
    Pay();
}

}  // namespace epochs
