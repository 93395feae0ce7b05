// SPDX-License-Identifier: MIT
#include "game/skills/InactivePanel.hpp"

#include "engine/GameObject.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/skills/SkillCard.hpp"

namespace epochs {

void InactivePanel::Start() {
    sprite = gameObject().GetComponent<engine::Sprite>();
    if (engine::GameObject* card = gameObject().parent()) skillcard = card->GetComponent<SkillCard>();
    // Sets the right state without waiting for the first update.
    Update();
}

bool InactivePanel::ShouldDim() const {
    return SourceManager::SpendableIndustry() < skillcard->skillValue;
}

void InactivePanel::Update() {
    if (!sprite || !skillcard) return;
    sprite->SetEnabled(ShouldDim());
}

bool InactivePanel::UpdateIsIdle() const {
    return !sprite || !skillcard || sprite->enabled() == ShouldDim();
}

}  // namespace epochs
