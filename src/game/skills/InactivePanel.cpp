/*
 * Enables the sprite while the industry counter is below the parent card's current cost; an amount
 * equal to the cost leaves it off.
 */
#include "game/skills/InactivePanel.hpp"

#include "engine/GameObject.hpp"
#include "game/model/GameDatas.hpp"
#include "game/skills/SkillCard.hpp"

namespace epochs {

void InactivePanel::Start() {
    sprite = gameObject().GetComponent<engine::Sprite>();
    if (engine::GameObject* card = gameObject().parent()) skillcard = card->GetComponent<SkillCard>();
    // Sets the right state without waiting for the first update.
    Update();
}

void InactivePanel::Update() {
    if (!sprite || !skillcard) return;
    sprite->SetEnabled(GameDatas::gameDataReso().sourceIndustry < skillcard->skillValue);
}

}  // namespace epochs
