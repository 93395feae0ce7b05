// SPDX-License-Identifier: MIT
// What each skill does to the cell it is released over: the target test, the effect and its closing.
#include <vector>

#include "engine/GameObject.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillTargets.hpp"

namespace epochs {

namespace {

constexpr int kBeastFood = 2;
constexpr int kWarBlockHuman = 5;
constexpr int kWheelMovement = 2;
constexpr int kTrainMovement = 3;
constexpr int kPlaneMovement = 20;
constexpr int kFertilizerLevel = 3;

Resource* CardOf(const GridObj& target) {
    engine::GameObject* object = target.obj.get();
    return object != nullptr ? object->GetComponent<Resource>() : nullptr;
}

void TakeBeast(Resource& beast, CardType gain, int amount) {
    const engine::Vec3 where = beast.gridObject->gridPos;
    beast.BeastDestroy();
    CollectEffectManager::EffectPlayAction.Raise(gain, amount, where);
    SourceManager::SourceUpdateAction.Raise(gain, amount);
}

// Every beast standing on the board, collected before any is taken so the walk sees the board as it was.
std::vector<Resource*> BeastsOnBoard() {
    std::vector<Resource*> beasts;
    GridSystem* board = GridSystem::Instance;
    if (board == nullptr) return beasts;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            engine::GameObject* cell = board->CellObject(x, y);
            if (cell == nullptr || !cell->CompareTag("Beast")) continue;
            Resource* beast = cell->GetComponent<Resource>();
            if (beast != nullptr && !IsLeaving(*beast)) beasts.push_back(beast);
        }
    }
    return beasts;
}

}  // namespace

void SkillCard::SkillFunc(const GridObjPtr& cardInThisPos) {
    PlaySound(SoundTypes::Button);
    GridObj& target = *cardInThisPos;
    Resource* card = CardOf(target);
    const int defaultMovement = GameDatas::gameDataReso().defaultMovement;
    switch (skillName) {
        case SkillName::seed:
        case SkillName::religious:
        case SkillName::rocket:
            if (!IsEmptyCell(target)) return;
            target.cardType = skillName == SkillName::seed        ? CardType::food
                              : skillName == SkillName::religious ? CardType::wonders
                                                                  : CardType::rocketCard;
            ResourceSystem::CardSpawnThisGridAction.Raise(cardInThisPos);
            GlowAndPay(target);
            return;
        case SkillName::fertilizer:
            if (!IsEmptyCell(target) || ResourceSystem::Instance == nullptr) return;
            target.cardType = CardType::food;
            target.cardLevel = kFertilizerLevel;
            ResourceSystem::Instance->CardLoadThisGrid(cardInThisPos);
            GlowAndPay(target);
            return;
        case SkillName::spear:
            if (!IsStandingBeast(target)) return;
            TakeBeast(*card, CardType::food, kBeastFood);
            Pay();
            return;
        case SkillName::gunpower:
            if (!IsStandingBeast(target)) return;
            for (Resource* beast : BeastsOnBoard()) TakeBeast(*beast, CardType::food, kBeastFood);
            Pay();
            return;
        case SkillName::radioresistance:
            if (card == nullptr || target.cardType != CardType::warBlock || IsLeaving(*card)) return;
            TakeBeast(*card, CardType::human, kWarBlockHuman);
            Pay();
            return;
        case SkillName::wheel:
            if (card == nullptr || target.movement != defaultMovement) return;
            card->MovementSkill(kWheelMovement, true);
            CardScaleEffect(card->gameObject());
            GlowAndPay(target);
            return;
        case SkillName::train:
        case SkillName::plane:
            if (card == nullptr || target.movement != defaultMovement) return;
            card->MovementSkill(skillName == SkillName::train ? kTrainMovement : kPlaneMovement, true);
            GlowAndPay(target);
            CardScaleEffect(card->gameObject());
            return;
        case SkillName::craft:
        case SkillName::currency:
        case SkillName::mechanization: {
            const int level = LevelUpTarget(skillName);
            if (!RaisableTo(target, level)) return;
            ResourceSystem::ThisGridLevelUpAction.Raise(cardInThisPos, level);
            GlowAndPay(target);
            return;
        }
    }
}

}  // namespace epochs
