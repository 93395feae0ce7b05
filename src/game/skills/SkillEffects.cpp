// SPDX-License-Identifier: MIT
// What a skill does to the cell it is released over, as its row of the rules' table says: the target
// test, the effect with its numbers, and the closing.
#include <vector>

#include "engine/GameObject.hpp"
#include "game/board/BoardReader.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/rules/SkillRules.hpp"
#include "game/skills/SkillCard.hpp"

namespace epochs {

namespace {

// Null both for a cell without an object and for an object that carries no Resource, so SkillFunc
// can look the card up before it knows which kind of target the skill needs.
Resource* CardOf(const GridObj& target) {
    engine::GameObject* object = target.obj.get();
    return object != nullptr ? object->GetComponent<Resource>() : nullptr;
}

// Also serves the war block, with its own gain and amount. The position is copied out before
// BeastDestroy, so the effect's starting point does not depend on what destruction leaves of the
// object or its record.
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
            // A beast already leaving the board is passed over, so one animal does not yield its
            // food twice.
            if (beast != nullptr && !IsLeaving(*beast)) beasts.push_back(beast);
        }
    }
    return beasts;
}

}  // namespace

void SkillCard::SkillFunc(const GridObjPtr& cardInThisPos) {
    PlaySound(SoundTypes::Button);
    GridObj& target = *cardInThisPos;
    const rules::SkillRule& rule = rules::RuleOf(skillName);
    if (!rules::Suits(rule, ReadBoard(), target.gridX, target.gridY)) return;
    Resource* card = CardOf(target);
    switch (rule.effect) {
        case rules::Effect::place:
            // A card at the kind's minimum comes through the factory's channel; one at a set level is
            // loaded as a saved card would be, within the kind's minimum and cap.
            if (rule.level == 0) {
                target.cardType = rule.kind;
                ResourceSystem::CardSpawnThisGridAction.Raise(cardInThisPos);
            } else {
                if (ResourceSystem::Instance == nullptr) return;
                target.cardType = rule.kind;
                target.cardLevel = rule.level;
                ResourceSystem::Instance->CardLoadThisGrid(cardInThisPos);
            }
            break;
        case rules::Effect::levelUp:
            ResourceSystem::ThisGridLevelUpAction.Raise(cardInThisPos, rule.level);
            break;
        case rules::Effect::removeBeast:
        case rules::Effect::removeWarBlock:
            TakeBeast(*card, rule.kind, rule.gain);
            break;
        case rules::Effect::removeEveryBeast:
            for (Resource* beast : BeastsOnBoard()) TakeBeast(*beast, rule.kind, rule.gain);
            break;
        case rules::Effect::movement:
            card->MovementSkill(rule.movement, true);
            break;
    }
    switch (rule.closing) {
        case rules::Closing::glowAndPay:
            GlowAndPay(target);
            break;
        case rules::Closing::pay:
            Pay();
            break;
        case rules::Closing::punchGlowAndPay:
            CardScaleEffect(card->gameObject());
            GlowAndPay(target);
            break;
        case rules::Closing::glowPayAndPunch:
            GlowAndPay(target);
            CardScaleEffect(card->gameObject());
            break;
    }
}

}  // namespace epochs
