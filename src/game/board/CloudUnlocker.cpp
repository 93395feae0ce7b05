// SPDX-License-Identifier: MIT
#include "game/board/CloudUnlocker.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/World.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/services/EventHandler.hpp"

namespace epochs {

namespace {
constexpr float kLevelSettle = 1.0f;
constexpr float kStateSettle = 0.1f;
constexpr engine::Color kUnlockableGreen{0, 255, 0, 255};
}  // namespace

void CloudUnlocker::OnEnable() {
    if (techCountText) techCountText->text = std::to_string(techCount);
    if (OpenedBefore()) {
        world().DestroyImmediate(gameObject());
        return;
    }
    StartCoroutine(CloudUnlockWait());
}

bool CloudUnlocker::OpenedBefore() const {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    if (std::find(data.openedClouds.begin(), data.openedClouds.end(), cloudId) != data.openedClouds.end())
        return true;
    // The level passed, not the length of the list of names taken: that list also holds every skill card
    // in hand, so it would blow away clouds the player never reached.
    if (techCount < data.activeUpgradeLevel + 1) return true;
    // Reached at exactly its level, a region opened last time is not told apart by the level alone; the
    // cards saved on its cells tell it, and a cloud over them would hide them from play.
    const LockArea* area = gameObject().GetComponent<LockArea>();
    if (area == nullptr) return false;
    for (const GridObj& card : data.activeGridObjects) {
        if (card.gridX < 0 || card.gridX >= GridSystem::kColumns || card.gridY < 0 ||
            card.gridY >= GridSystem::kRows) {
            continue;
        }
        if (area->lockAreaBool[static_cast<std::size_t>(card.gridX * GridSystem::kRows + card.gridY)])
            return true;
    }
    return false;
}

engine::Co CloudUnlocker::CloudUnlockWait() {
    const int needed = techCount;
    co_await engine::Until([needed] { return GameDatas::gameDataReso().activeUpgradeLevel + 1 >= needed; });
    co_await engine::Seconds{kLevelSettle};
    co_await engine::Until([] { return GameStates::gameState == GameStatesEnum::game; });
    co_await engine::Seconds{kStateSettle};
    if (cloudUnlockObj) cloudUnlockObj->SetActive(true);
    if (hexa) hexa->color = kUnlockableGreen;
    if (hexaOtline) hexaOtline->SetEnabled(false);
}

bool CloudUnlocker::Unlockable() const {
    return !opening_ && cloudUnlockObj && cloudUnlockObj->activeInHierarchy();
}

void CloudUnlocker::CloudUnlock() {
    // The control is pressable until the cloud is gone; one opening is all a region has.
    if (opening_) return;
    opening_ = true;
    if (cloudUnlockObj) cloudUnlockObj->SetActive(false);
    // Recorded before anything else, so that the next save holds it: a region is reported once a game.
    std::vector<int>& opened = GameDatas::gameDataReso().openedClouds;
    if (std::find(opened.begin(), opened.end(), cloudId) == opened.end()) opened.push_back(cloudId);
    if (EventHandler::Instance != nullptr) EventHandler::Instance->LevelComplete(cloudId);
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) animator->Play(animName);
    world().Destroy(gameObject(), kDestroyDelay);
    PlaySound(SoundTypes::CardUp);
}

}  // namespace epochs
