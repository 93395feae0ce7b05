// SPDX-License-Identifier: MIT
#include "game/tutorial/TutorialButton.hpp"

#include "engine/GameObject.hpp"
#include "game/model/GameStates.hpp"
#include "game/model/StaticDelay.hpp"
#include "game/tutorial/GifTutorialManager.hpp"

namespace epochs {

// Hides the close control when its panel opens, shows it after the delay and passes a press on to
// the hint manager. The children's active flags are the only record of this: ChildActivator writes
// them and Shown reads them.
void TutorialButton::OnEnable() {
    ChildActivator(false);
    // Hosted here, so that hiding the panel before the delay is over drops the pending showing.
    StartCoroutine(StaticDelay::Delay([this] { ButtonActive(); }, buttonActiveTimer));
    GameStates::gameState = GameStatesEnum::upgrade;
}

void TutorialButton::ButtonClick() {
    if (!Shown()) return;
    if (GifTutorialManager::instance != nullptr) GifTutorialManager::instance->SkillPanelClose();
}

void TutorialButton::ButtonActive() {
    ChildActivator(true);
}

void TutorialButton::ChildActivator(bool activeBool) {
    const engine::GameObject::ChildList children = gameObject().children();
    for (engine::GameObject* child : children) child->SetActive(activeBool);
}

// With no children nothing is found hidden, so the control counts as shown and a press goes
// through.
bool TutorialButton::Shown() const {
    for (const engine::GameObject* child : gameObject().children()) {
        if (!child->activeSelf()) return false;
    }
    return true;
}

}  // namespace epochs
