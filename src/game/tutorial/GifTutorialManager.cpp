// SPDX-License-Identifier: MIT
#include "game/tutorial/GifTutorialManager.hpp"

#include <string>
#include <vector>

#include "game/economy/CoveringDisplays.hpp"
#include "game/model/GameStates.hpp"
#include "game/tutorial/SkillHintData.hpp"

namespace epochs {

// Finds which panel a skill's hint opens, shows it over the backdrop and holds the game in the
// upgrade state. SkillActive goes through OpenedBy, whose hint data names a skill, and PanelOf
// turns that skill into the scene's panel. The panel opened is remembered in activePanel, which
// closing, HintShown and ShownSkill all read.
engine::Ref<engine::GameObject>& GifTutorialManager::PanelOf(SkillName skillName) {
    return panels_[static_cast<std::size_t>(skillName)];
}

engine::GameObject* GifTutorialManager::OpenedBy(SkillName skillName) {
    std::vector<std::string> problems;
    const std::optional<SkillName> shown = LoadSkillHintData(problems).PanelOf(skillName);
    return shown ? PanelOf(*shown).get() : nullptr;
}

void GifTutorialManager::SkillActive(SkillName skillName) {
    engine::GameObject* panel = OpenedBy(skillName);
    // Without a panel there would be nothing to close: the backdrop would hold the board for good.
    if (panel == nullptr) return;
    GameStates::gameState = GameStatesEnum::upgrade;
    activePanel = panel;
    panel->SetActive(true);
    if (blackBg) blackBg->SetActive(true);
}

void GifTutorialManager::SkillPanelClose() {
    if (activePanel) activePanel->SetActive(false);
    if (blackBg) blackBg->SetActive(false);
    ReturnToGame();
}

bool GifTutorialManager::HintShown() const {
    // activePanel keeps its value after a close, so being set is not enough: the panel must also
    // be active.
    return activePanel && activePanel->activeInHierarchy();
}

std::optional<SkillName> GifTutorialManager::ShownSkill() {
    const engine::GameObject* shown = activePanel.get();
    if (shown == nullptr || !shown->activeInHierarchy()) return std::nullopt;
    for (int i = 0; i < kSkillNameCount; ++i) {
        const auto skill = static_cast<SkillName>(i);
        if (PanelOf(skill).get() == shown) return skill;
    }
    return std::nullopt;
}

}  // namespace epochs
