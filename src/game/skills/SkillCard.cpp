#include "game/skills/SkillCard.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {

namespace {
std::vector<SkillCard*>& Cards() {
    static std::vector<SkillCard*> cards;
    return cards;
}
}  // namespace

const std::vector<SkillCard*>& SkillCard::InPlay() {
    return Cards();
}

void SkillCard::OnEnable() {
    skillValue = baseValue - GameDatas::gameDataReso().skillCostReduce;
    Cards().push_back(this);
    ValueUpdate();
}

void SkillCard::Start() {
    firstPos = gameObject().position();
    ValueUpdate();
}

void SkillCard::OnDisable() {
    std::erase(Cards(), this);
}

void SkillCard::ValueUpdate() {
    if (valueText) valueText->text = std::to_string(skillValue);
}

void SkillCard::CardReset() {
    gameObject().setPosition(firstPos);
}

}  // namespace epochs
