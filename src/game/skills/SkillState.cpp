// SPDX-License-Identifier: MIT
#include "game/skills/SkillState.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "game/model/GameDatas.hpp"
#include "game/skills/InactivePanel.hpp"
#include "game/skills/SkillActiveControl.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillHelper.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillOpener.hpp"
#include "game/skills/SkillPopup.hpp"

namespace epochs {

namespace {

// Copies what the skill objects show now into result structures, without changing the scene. Each
// reader starts from a component's static instance and gives an empty result while that is null,
// so it can be called when the scene has no such object. ReadSkillState joins the parts; the
// offer, an era's technologies and the hand can also be read alone.
bool Held(SkillName skill) {
    const auto& held = GameDatas::gameDataReso().activeSkills;
    return std::find(held.begin(), held.end(), ToString(skill)) != held.end();
}

void ReadCards(SkillState& skills) {
    if (SkillManager::Instance == nullptr) return;
    for (const auto& control : SkillManager::Instance->activeControlList) {
        if (!control) continue;
        const engine::GameObject& card = control->gameObject();
        const bool shown = card.activeInHierarchy();
        if (shown) skills.hand.push_back(control->skillName);
        // A shown card is listed in both hand and cards, a hidden one whose skill is held only in
        // cards, and one that is neither is left out.
        if (!shown && !Held(control->skillName)) continue;
        const auto* skill = card.GetComponent<SkillCard>();
        const auto* dim = card.GetComponentInChildren<InactivePanel>(true);
        // A card without a SkillCard is listed at cost 0, and a hidden one is not reported as
        // dimmed.
        skills.cards.push_back({control->skillName, skill != nullptr ? skill->skillValue : 0,
                                shown && dim != nullptr && dim->Dimmed(), shown});
    }
}

void ReadHints(SkillState& skills) {
    const SkillHelper* helper = SkillHelper::instance;
    if (helper == nullptr) return;
    for (int x = 0; x < SkillHelper::kColumns; ++x) {
        for (int y = 0; y < SkillHelper::kRows; ++y) {
            if (helper->Lit(x, y)) skills.hints.push_back({x, y});
        }
    }
}

}  // namespace

std::vector<std::string> ReadOffer() {
    return SkillOpener::Instance != nullptr ? SkillOpener::Instance->Offer() : std::vector<std::string>{};
}

std::vector<std::string> ReadEraTechnologies(Eras era) {
    std::vector<std::string> names;
    if (SkillOpener::Instance == nullptr) return names;
    for (const auto& tech : SkillOpener::Instance->EraTechs(era)) {
        if (tech) names.push_back(tech->name());
    }
    return names;
}

// Unlike the hand in SkillState, this leaves out a shown card that has no SkillCard. The card
// pointer refers to the live object, so use it only while that object exists.
std::vector<HandCardState> ReadHand() {
    std::vector<HandCardState> hand;
    if (SkillManager::Instance == nullptr) return hand;
    for (const auto& control : SkillManager::Instance->activeControlList) {
        if (!control || !control->gameObject().activeInHierarchy()) continue;
        const auto* card = control->gameObject().GetComponent<SkillCard>();
        if (card != nullptr)
            hand.push_back({card->skillName, card->skillValue, control->gameObject().position(),
                            &control->gameObject()});
    }
    return hand;
}

SkillState ReadSkillState() {
    SkillState skills;
    skills.offer = ReadOffer();
    ReadCards(skills);
    ReadHints(skills);
    const SkillPopup* popup = SkillPopup::instance;
    skills.popupShown = popup != nullptr && popup->Shown();
    // Closing the popup only moves it away and leaves its last text in place, so the text is read
    // only while it is shown.
    if (skills.popupShown && popup->exText) skills.popupText = popup->exText->text;
    return skills;
}

}  // namespace epochs
