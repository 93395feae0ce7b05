// SPDX-License-Identifier: MIT
#include "game/board/ResourceSystem.hpp"

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/Saturating.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/skills/ReligiousFixer.hpp"

namespace epochs {

namespace {

// Turns cell records into card objects. Requests come through three channels or a direct
// CardLoadThisGrid call; the kind and level are settled, a template is picked, and every card made
// ends in PopIn, which ties it to its record and announces it to the grid. State carries over
// between spawns: resourceCounter steers the kind of card, and beastRate climbs until a beast roll
// succeeds.
constexpr float kPopInTime = 0.4f;
constexpr float kReplaceStartScale = 0.8f;
constexpr float kBeastRateGrowth = 0.33f;
constexpr int kSpawnsBeforeBeasts = 50;

struct KindRules {
    // Points into the shared game data and owns nothing.
    const std::vector<engine::TemplateRef>* templates;
    int cap;
    int minimum;
};

KindRules RulesOf(CardType kind) {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    switch (kind) {
        case CardType::food:
            return {&data.resourceFoods, data.foodMaxCardLevel, data.minFoodResoLvl};
        case CardType::industry:
            return {&data.resourceIndustries, data.industryMaxCardLevel, data.minIndustryResoLvl};
        // Any kind but food and industry gets the human rules, so callers check IsResource first
        // or pass a kind they chose themselves.
        default:
            return {&data.resourceHumans, data.humanMaxCardLevel, data.minHumanResoLvl};
    }
}

// The template of a resource card at a level; empty past the end of the list, so a level the
// templates cannot show makes no card instead of reading past the list.
engine::TemplateRef LevelTemplate(CardType kind, int level) {
    const auto& list = *RulesOf(kind).templates;
    if (level < 1 || static_cast<std::size_t>(level) > list.size()) return {};
    // Levels count from 1: level 3 is list[2].
    return list[static_cast<std::size_t>(level - 1)];
}

engine::TemplateRef NextWonder() {
    const auto& wonders = GameDatas::gameDataReso().wonders;
    if (wonders.empty()) return {};
    const auto index = static_cast<std::size_t>(std::max(ReligiousFixer::activeRelig, 0));
    // Each call uses up a turn, so call this only when a wonder is really to be placed. Past the
    // end the last wonder repeats: with three wonders and activeRelig at 5, the index is 2.
    ++ReligiousFixer::activeRelig;
    return wonders[std::min(index, wonders.size() - 1)];
}

// The template of a non-resource kind, as placed by a spawn or a load.
engine::TemplateRef SpecialTemplate(CardType kind) {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    switch (kind) {
        case CardType::beast:
            return data.beast;
        case CardType::wonders:
            return NextWonder();
        case CardType::rocketCard:
            return data.rocketCard;
        case CardType::warBlock:
            return data.warBlock;
        default:
            return {};
    }
}

}  // namespace

void ResourceSystem::Awake() {
    Instance = this;
}

void ResourceSystem::OnEnable() {
    Listen(ThisGridEmptyAction, [this](const GridObjPtr& record) { ThisGridEmpty(record); });
    Listen(ThisGridLevelUpAction,
           [this](const GridObjPtr& record, int level) { ThisGridLevelUp(record, level); });
    Listen(CardSpawnThisGridAction, [this](const GridObjPtr& record) { CardSpawnThisGrid(record); });
}

void ResourceSystem::Start() {
    // A forced rate set before Start must survive it, or the forced beast would be lost.
    if (beastRate != kForcedBeastRate) beastRate = GameDatas::gameDataReso().beastRate;
}

void ResourceSystem::OnDestroy() {
    // Another instance may have taken over in its own Awake; its pointer must stay.
    if (Instance == this) Instance = nullptr;
}

void ResourceSystem::ThisGridEmpty(const GridObjPtr& gridObject) {
    if (!gridObject) return;
    GameDatasScriptable& data = GameDatas::gameDataReso();
    const int counter = data.resourceCounter;
    PlaySound(SoundTypes::Blub);

    CardType kind = CardType::food;
    // Counters 0 to 2 give food, 3 to 5 food or industry at random, and from 6 on the kind follows
    // the enum's values in turn: 6, 7 and 8 give 0, 1 and 2.
    if (counter >= 6) {
        kind = static_cast<CardType>(counter % 3);
    } else if (counter >= 3) {
        kind = world().random().Range(0, 2) == 0 ? CardType::food : CardType::industry;
    }

    bool beastRoll = false;
    // The rate is a percentage: at 5, the random value must be at most 0.05.
    if (counter > kSpawnsBeforeBeasts) beastRoll = world().random().Value() <= beastRate / 100.0f;
    if (beastRate == kForcedBeastRate) beastRoll = true;

    engine::TemplateRef chosen;
    if (!beastRoll) {
        // Grows on spawns too early to roll as well: counters 0 to 50 are 51 misses and add 51 *
        // 0.33 = 16.83 points.
        beastRate += kBeastRateGrowth;
    } else {
        // A hit drops the rate back to its base, which also ends a forced rate unless the base
        // equals it.
        beastRate = data.beastRate;
        if (data.activeEra == Eras::warEra) {
            chosen = data.warBlock;
            gridObject->cardType = CardType::warBlock;
        } else if (data.beastRate != 0.0f) {
            kind = CardType::beast;
        }
    }
    // Also reached after a hit in the war era if the war block has no template; the resource kind
    // then replaces the type written above. Outside that era a base rate of 0 turns a hit into a
    // resource card.
    if (!chosen) {
        if (kind == CardType::beast) {
            chosen = data.beast;
            gridObject->cardType = CardType::beast;
        } else {
            const int level = RulesOf(kind).minimum;
            chosen = LevelTemplate(kind, level);
            gridObject->cardType = kind;
            gridObject->cardLevel = level;
        }
    }
    data.resourceCounter = CountAdd(data.resourceCounter, 1, 0);
    Place(gridObject, chosen, 0.0f);
}

void ResourceSystem::ThisGridLevelUp(const GridObjPtr& gridObject, int justThisLevel) {
    if (!gridObject || !IsResource(gridObject->cardType)) return;
    const KindRules rules = RulesOf(gridObject->cardType);
    const int target = justThisLevel == 0 ? gridObject->cardLevel + 1 : justThisLevel;
    // At level 2 with cap 2, one level up stays at 2 and rebuilds the same card; with
    // levelUpPastCaps the cap becomes 3 and so does the level. An explicit level always keeps to
    // the cap.
    const int cap = justThisLevel == 0 && levelUpPastCaps ? std::max(rules.cap, target) : rules.cap;
    const int level = std::max(1, std::min(target, cap));
    const engine::TemplateRef chosen = LevelTemplate(gridObject->cardType, level);
    if (!chosen) return;
    gridObject->cardLevel = level;
    engine::GameObject* card = world().Instantiate(chosen, resourceParent.get());
    if (card == nullptr) return;
    // The old card goes only once the new one exists, so a failed Instantiate leaves it on the
    // board.
    if (engine::GameObject* old = gridObject->obj.get()) world().Destroy(*old);
    PopIn(gridObject, *card, kReplaceStartScale);
}

void ResourceSystem::CardSpawnThisGrid(const GridObjPtr& gridObject) {
    if (!gridObject) return;
    engine::TemplateRef chosen;
    if (IsResource(gridObject->cardType)) {
        gridObject->cardLevel = RulesOf(gridObject->cardType).minimum;
        chosen = LevelTemplate(gridObject->cardType, gridObject->cardLevel);
    } else {
        chosen = SpecialTemplate(gridObject->cardType);
    }
    Place(gridObject, chosen, kReplaceStartScale);
}

void ResourceSystem::CardLoadThisGrid(const GridObjPtr& gridObject) {
    if (!gridObject) return;
    engine::TemplateRef chosen;
    if (IsResource(gridObject->cardType)) {
        const KindRules rules = RulesOf(gridObject->cardType);
        // A reference, so the corrected level is written back to the record.
        int& level = gridObject->cardLevel;
        // The minimum wins over the cap when the two disagree.
        if (level < rules.minimum) {
            level = rules.minimum;
        } else if (level > rules.cap) {
            // With minimum 3 and cap 2, a saved level 5 becomes 3.
            level = std::max(rules.cap, rules.minimum);
        }
        chosen = LevelTemplate(gridObject->cardType, level);
    } else {
        chosen = SpecialTemplate(gridObject->cardType);
    }
    Place(gridObject, chosen, kReplaceStartScale);
}

void ResourceSystem::Place(const GridObjPtr& gridObject, engine::TemplateRef chosen, float startScale) {
    engine::GameObject* card = world().Instantiate(chosen, resourceParent.get());
    if (card != nullptr) PopIn(gridObject, *card, startScale);
}

void ResourceSystem::PopIn(const GridObjPtr& gridObject, engine::GameObject& card, float startScale) {
    gridObject->obj = &card;
    card.setPosition(gridObject->gridPos);
    // Read before shrinking, as it is the size to grow back to: a scale of 2 starts at 1.6 when
    // startScale is 0.8.
    const engine::Vec3 own = card.localScale();
    card.setLocalScale(own * startScale);
    // This tween counts as motion in GridSystem::GroupAtRest, so a merge waits for it within its
    // own time limit.
    world().tweens().Scale(card, own, kPopInTime).SetEase(engine::Ease::OutBounce);
    // Raised last, so that listeners find the object already in the record and in position.
    GridSystem::ResourcesAddToGridAction.Raise(gridObject);
}

}  // namespace epochs
