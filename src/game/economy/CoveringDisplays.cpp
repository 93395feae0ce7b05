// SPDX-License-Identifier: MIT
#include "game/economy/CoveringDisplays.hpp"

#include "engine/GameObject.hpp"
#include "game/economy/GameRestartBar.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/model/GameStates.hpp"
#include "game/tutorial/GifTutorialManager.hpp"

namespace epochs {

// Asks the three displays through their static instances whether one still shows, and gives the
// state back to the game when none does.
bool CoveringDisplayShown() {
    if (NewEraShower::Instance != nullptr && NewEraShower::Instance->BannerShown()) return true;
    if (GifTutorialManager::instance != nullptr && GifTutorialManager::instance->HintShown()) return true;
    const GameRestartBar* restart = GameRestartBar::Instance;
    // The bar can be hidden through its parent, as ContinueEra does, so its own active flag would
    // not be enough.
    return restart != nullptr && restart->gameObject().activeInHierarchy();
}

void ReturnToGame() {
    if (!CoveringDisplayShown()) GameStates::gameState = GameStatesEnum::game;
}

}  // namespace epochs
