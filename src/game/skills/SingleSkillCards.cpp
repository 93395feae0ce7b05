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

namespace {
constexpr int kBeastFood = 2;
constexpr int kWheelMovement = 3;
constexpr int kCraftFrom = 1;
constexpr int kCraftTo = 2;
}  // namespace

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
    SourceManager::SourceUpdateAction.Raise(CardType::industry, -Price());
}

void SingleSkillCard::Glow(BuffParticle* glow, const GridObj& target) {
    if (glow != nullptr) glow->PlayAt(target.gridPos);
}

void SeedSkill::Apply(const GridObjPtr& target) {
    if (!IsEmptyCell(*target)) return;
    target->cardType = CardType::food;
    ResourceSystem::CardSpawnThisGridAction.Raise(target);
    Glow(buffParticle.get(), *target);
    Pay();
}

void SpearSkill::Apply(const GridObjPtr& target) {
    if (!IsStandingBeast(*target)) return;
    const engine::Vec3 where = target->gridPos;
    target->obj->GetComponent<Resource>()->BeastDestroy();
    CollectEffectManager::EffectPlayAction.Raise(CardType::food, kBeastFood, where);
    SourceManager::SourceUpdateAction.Raise(CardType::food, kBeastFood);
    Pay();
}

void WheelSkill::Apply(const GridObjPtr& target) {
    if (!HoldsCard(*target)) return;
    target->obj->GetComponent<Resource>()->MovementSkill(kWheelMovement, true);
    Pay();
    Glow(buffParticle.get(), *target);
}

void CraftSkill::Apply(const GridObjPtr& target) {
    if (target->cardLevel != kCraftFrom || !RaisableTo(*target, kCraftTo)) return;
    ResourceSystem::ThisGridLevelUpAction.Raise(target, kCraftTo);
    Glow(buffParticle.get(), *target);
    Pay();
}

void ReligiousSkill::Apply(const GridObjPtr& target) {
    if (!IsEmptyCell(*target)) return;
    target->cardType = CardType::wonders;
    ResourceSystem::CardSpawnThisGridAction.Raise(target);
    Glow(buffParticle.get(), *target);
    Pay();
}

}  // namespace epochs
