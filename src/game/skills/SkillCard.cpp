// SPDX-License-Identifier: MIT
#include "game/skills/SkillCard.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "game/services/OutsideServices.hpp"
#include "game/skills/BuffParticle.hpp"
#include "game/skills/SkillRelease.hpp"
#include "game/tutorial/FirstTutorial.hpp"

namespace epochs {

namespace {

// Keeps a skill card's price, its place in the hand and the list of cards in play. Enabling a card
// works out its price and lists it; disabling takes it off the list. A release goes through
// SkillActive, which finds the target cell, puts the card back, and hands the target to SkillFunc,
// whose closing step pays through Pay.
constexpr float kPunchTime = 0.2f;
constexpr int kPunchVibrato = 1;
constexpr float kPunchElasticity = 1.0f;

// Holds plain pointers and owns no card, so a card must leave the list before it is destroyed.
std::vector<SkillCard*>& Cards() {
    static std::vector<SkillCard*> cards;
    return cards;
}

// Takes 64 bits so that the subtraction cannot overflow before the clamp: 30 less 5 gives 25, and
// 30 less 40 gives 0.
int ClampToCost(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, 0, std::numeric_limits<int>::max()));
}

}  // namespace

const std::vector<SkillCard*>& SkillCard::InPlay() {
    return Cards();
}

void SkillCard::ForgetInPlay() {
    Cards().clear();
}

// A damaged save may carry any reduction; a cost below nothing would pay the player for every use.
int SkillCard::ReducedCost(int baseValue, int reduction) {
    return ClampToCost(static_cast<std::int64_t>(baseValue) - reduction);
}

// Works from the current cost, not from baseValue, so repeated calls add up.
void SkillCard::LowerCost(int reduction) {
    skillValue = ReducedCost(skillValue, reduction);
}

void SkillCard::OnEnable() {
    skillValue = ReducedCost(baseValue, GameDatas::gameDataReso().skillCostReduce);
    Cards().push_back(this);
    ValueUpdate();
}

void SkillCard::Start() {
    firstPos = gameObject().position();
    ValueUpdate();
}

void SkillCard::OnDisable() {
    // Removes each entry equal to this card, and does nothing if there is none.
    std::erase(Cards(), this);
}

void SkillCard::ValueUpdate() {
    if (valueText) valueText->text = std::to_string(skillValue);
}

void SkillCard::CardReset() {
    gameObject().setPosition(firstPos);
}

void SkillCard::CardScaleEffect(engine::GameObject& cardTransform) {
    world().tweens().PunchScale(cardTransform, cardTransform.localScale(), kPunchTime, kPunchVibrato,
                                kPunchElasticity);
}

void SkillCard::SkillActive() {
    // The lesson asks for one use of one card on one cell; any other use is no use.
    const GridObjPtr target = ReleasedOver(gameObject().position(), skillValue, [this](const GridObj& cell) {
        return FirstTutorial::AllowsSkill(skillName, cell.gridX, cell.gridY);
    });
    // Must follow the target search, which reads the position where the card was dropped.
    CardReset();
    if (!target) return;
    SkillFunc(target);
    ReportUse();
}

void SkillCard::ReportUse() {
    const std::string name(ToString(skillName));
    const std::string stage = std::to_string(GameDatas::gameDataReso().activeUpgradeLevel);
    const OutsideServices& outside = OutsideServices::Get();
    if (outside.publisher != nullptr) outside.publisher->MissionCompleted(false, "SkillUsed", name, stage, 1);
    if (outside.gameAnalytics != nullptr)
        outside.gameAnalytics->CustomEvent("SkillUsed", "Name=" + name + ";Stage=" + stage + ";");
    world().LogLine(name);
}

void SkillCard::GlowAndPay(const GridObj& target) {
    // The glow is optional; the payment is made with or without it.
    if (BuffParticle* glow = buffParticle.get()) glow->PlayAt(target.gridPos);
    Pay();
}

void SkillCard::Pay() {
    // Spending is a negative update: a cost of 25 raises -25.
    SourceManager::SourceUpdateAction.Raise(CardType::industry, -skillValue);
}

}  // namespace epochs
