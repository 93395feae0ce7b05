// SPDX-License-Identifier: MIT
#include "game/tutorial/GifTutorialManager.hpp"

#include "game/economy/CoveringDisplays.hpp"
#include "game/model/GameStates.hpp"

namespace epochs {

engine::Ref<engine::GameObject>& GifTutorialManager::PanelOf(SkillName skillName) {
    switch (skillName) {
        case SkillName::wheel:
            return wheel;
        case SkillName::religious:
            return religi;
        case SkillName::craft:
            return craft;
        case SkillName::currency:
            return currency;
        case SkillName::gunpower:
            return gunpower;
        case SkillName::train:
            return train;
        case SkillName::fertilizer:
            return fertilizer;
        case SkillName::radioresistance:
            return radio;
        case SkillName::rocket:
            return rocket;
        case SkillName::plane:
            return plane;
        case SkillName::mechanization:
            return mechanic;
        default:
            return spear;
    }
}

void GifTutorialManager::SkillActive(SkillName skillName) {
    GameStates::gameState = GameStatesEnum::upgrade;
    activePanel = PanelOf(skillName);
    if (activePanel) activePanel->SetActive(true);
    if (blackBg) blackBg->SetActive(true);
}

void GifTutorialManager::SkillPanelClose() {
    if (activePanel) activePanel->SetActive(false);
    if (blackBg) blackBg->SetActive(false);
    ReturnToGame();
}

bool GifTutorialManager::HintShown() const {
    return activePanel && activePanel->activeInHierarchy();
}

std::optional<SkillName> GifTutorialManager::ShownSkill() {
    const engine::GameObject* shown = activePanel.get();
    if (shown == nullptr || !shown->activeInHierarchy()) return std::nullopt;
    // The seed has no panel of its own, so the search starts after it.
    for (int i = static_cast<int>(SkillName::seed) + 1; i < kSkillNameCount; ++i) {
        const auto skill = static_cast<SkillName>(i);
        if (PanelOf(skill).get() == shown) return skill;
    }
    return std::nullopt;
}

}  // namespace epochs
