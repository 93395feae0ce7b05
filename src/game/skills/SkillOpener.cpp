// SPDX-License-Identifier: MIT
#include "game/skills/SkillOpener.hpp"

#include <algorithm>

#include "engine/World.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/skills/SkillButton.hpp"
#include "game/tutorial/FirstTutorial.hpp"

namespace epochs {

namespace {
// Runs the technology panel. An offer is worked out from the active era's list and the names in
// the activeSkills record, shown by activating its buttons, and later read back from those same
// active flags, so hiding a button also takes it out of the offer. UpdateSkills opens an offer,
// WithdrawOffer ends it at once, and CloseSkills hides the buttons after a delay without touching
// PanelActive.
constexpr std::size_t kOfferSize = 3;
constexpr float kCloseDelay = 1.2f;
}  // namespace

const std::vector<engine::Ref<engine::GameObject>>& SkillOpener::EraTechs(Eras era) const {
    // The result is a reference, so the empty answer has to be an object that outlives the call.
    static const std::vector<engine::Ref<engine::GameObject>> none;
    switch (era) {
        case Eras::ancientEra:
            return ancientEraTechs;
        case Eras::classicEra:
            return classicEraTechs;
        case Eras::medievalEra:
            return medievalEraTechs;
        case Eras::discoverEra:
            return discoverEraTechs;
        case Eras::industrialEra:
            return industrialEraTechs;
        case Eras::warEra:
            return warEraTechs;
        case Eras::modernEra:
            return modernEraTechs;
    }
    return none;
}

// A button counts only if its upgrade is gameComplete and its name is among the bought ones. The
// first match ends the search, so GameReset runs at most once.
void SkillOpener::Start() {
    for (int era = 0; era < kEraCount; ++era) {
        for (const auto& entry : EraTechs(static_cast<Eras>(era))) {
            SkillButton* button = entry ? entry->GetComponent<SkillButton>() : nullptr;
            if (button == nullptr || !button->other || button->otherUpgrade != OtherUpgrade::gameComplete)
                continue;
            if (!SkillActiveControl(entry->name())) continue;
            GameStates::gameState = GameStatesEnum::upgrade;
            button->GameReset();
            return;
        }
    }
}

void SkillOpener::UpdateSkills() {
    PanelActive = true;
    // A CloseIe still waiting out its delay would otherwise hide the new offer. This has to come
    // before the tutorial coroutine is started below, or that would be stopped too.
    StopAllCoroutines();
    Closer();
    std::vector<engine::GameObject*> offer;
    for (const auto& entry : EraTechs(GameDatas::gameDataReso().activeEra)) {
        engine::GameObject* button = entry.get();
        if (button == nullptr) continue;
        // List order decides the offer: with A to E in the list and B bought, it is A, C and D.
        if (!SkillActiveControl(button->name())) {
            button->SetActive(true);
            offer.push_back(button);
        }
        if (offer.size() >= kOfferSize) break;
    }
    for (std::size_t i = 0; i < offer.size(); ++i) offer[i]->setLocalPosition(SlotOf(i, offer.size()));
    // An offer of one means the whole list was walked and a single technology of this era is left
    // to buy.
    if (offer.size() == 1 && NewEraShower::Instance != nullptr) NewEraShower::Instance->NextEraWaiter();
    if (GameDatas::gameDataReso().activeUpgradeLevel == 0) StartCoroutine(FirstTutorial::TechUpTuto());
}

engine::Vec3 SkillOpener::SlotOf(std::size_t index, std::size_t count) const {
    if (offerSlots.empty()) return {};
    // A shorter offer stands in the middle of the slots, so that the panel holds no empty places.
    const float at =
        static_cast<float>(index) + 0.5f * static_cast<float>(std::max(offerSlots.size(), count) - count);
    // With three slots, two offers stand at 0.5 and 1.5, halfway between neighbouring slots, and a
    // single one at 1, exactly on the middle slot. Both indices are capped, so offers beyond the
    // last slot share it.
    const auto below = std::min(static_cast<std::size_t>(at), offerSlots.size() - 1);
    const auto above = std::min(below + 1, offerSlots.size() - 1);
    return engine::Vec3::Lerp(offerSlots[below], offerSlots[above], at - static_cast<float>(below));
}

void SkillOpener::WithdrawOffer() {
    PanelActive = false;
    StopAllCoroutines();
    Closer();
}

void SkillOpener::CloseSkills() {
    StartCoroutine(CloseIe());
}

engine::Co SkillOpener::CloseIe() {
    co_await engine::Seconds{kCloseDelay};
    Closer();
}

void SkillOpener::Closer() {
    const engine::GameObject::ChildList children = gameObject().children();
    for (engine::GameObject* child : children) child->SetActive(false);
}

// The record holds the names of held skills as well as bought technologies, and the match is
// exact.
bool SkillOpener::SkillActiveControl(const std::string& skillName) {
    const auto& bought = GameDatas::gameDataReso().activeSkills;
    return std::find(bought.begin(), bought.end(), skillName) != bought.end();
}

// Counts the whole era list, not just the three that an offer can show.
int SkillOpener::ActiveEraSkillsCount() const {
    int open = 0;
    for (const auto& entry : EraTechs(GameDatas::gameDataReso().activeEra)) {
        if (entry && !SkillActiveControl(entry->name())) ++open;
    }
    return open;
}

std::vector<std::string> SkillOpener::Offer() const {
    std::vector<std::string> names;
    if (!PanelActive) return names;
    for (const auto& entry : EraTechs(GameDatas::gameDataReso().activeEra)) {
        if (entry && entry->activeSelf()) names.push_back(entry->name());
    }
    return names;
}

bool SkillOpener::PurchaseEffectsPending() const {
    for (const engine::GameObject* child : gameObject().children()) {
        const auto* button = child->GetComponent<SkillButton>();
        if (button != nullptr && button->pendingEffects > 0) return true;
    }
    return false;
}

}  // namespace epochs
