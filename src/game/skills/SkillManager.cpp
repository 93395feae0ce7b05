// SPDX-License-Identifier: MIT
#include "game/skills/SkillManager.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "game/economy/NextEraProgressBar.hpp"
#include "game/model/GameDatas.hpp"
#include "game/rules/SkillRules.hpp"
#include "game/skills/SkillActiveControl.hpp"
#include "game/skills/SkillOpener.hpp"

namespace epochs {

namespace {
constexpr float kCloseDelay = 0.15f;
}  // namespace

std::optional<SkillName> SkillManager::Replaces(SkillName added) {
    return rules::RuleOf(added).replaces;
}

void SkillManager::OnEnable() {
    Listen(SpearSkillAddAction, [this] { SpearSkillAdd(); });
}

// Stops at the first control with this skill. Empty references are skipped, and a skill without a
// control changes nothing on screen.
void SkillManager::ShowFirstCard(SkillName skillName, bool shown) {
    for (const auto& control : activeControlList) {
        if (control && control->skillName == skillName) {
            control->gameObject().SetActive(shown);
            return;
        }
    }
}

void SkillManager::Hold(SkillName skillName) {
    // A skill is held once however many ways grant it (the spear: its technology and the free
    // button). A second entry would outlive the successor's removal of the first: the card hidden
    // while the record still says held, so the free spear would never be offered again.
    auto& held = GameDatas::gameDataReso().activeSkills;
    const std::string name(ToString(skillName));
    if (std::find(held.begin(), held.end(), name) == held.end()) held.push_back(name);
    ShowFirstCard(skillName, true);
}

void SkillManager::SkillAdd(SkillName skillName) {
    Hold(skillName);
    if (const auto replaced = Replaces(skillName)) SkillRemove(*replaced);
}

void SkillManager::SkillRemove(SkillName skillName) {
    auto& held = GameDatas::gameDataReso().activeSkills;
    const auto it = std::find(held.begin(), held.end(), ToString(skillName));
    if (it != held.end()) held.erase(it);
    ShowFirstCard(skillName, false);
}

void SkillManager::SpearSkillAdd() {
    Hold(SkillName::spear);
}

void SkillManager::NewTechPanelClose() {
    StartCoroutine(PanelClose());
}

engine::Co SkillManager::PanelClose() {
    co_await engine::Seconds{kCloseDelay};
    // A panel opened again within the delay (human points enough for the next technology, or the
    // developer key) is a new offer: closing it would leave the game waiting for a choice it hides.
    const SkillOpener* panel = SkillOpener::Instance;
    if (newTechAnimator && (panel == nullptr || !panel->PanelActive)) newTechAnimator->Play("NewTechClose");
    // Runs whether or not the closing animation was played.
    if (NextEraProgressBar::Instance != nullptr) NextEraProgressBar::Instance->BarUpdate();
}

}  // namespace epochs
