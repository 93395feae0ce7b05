// SPDX-License-Identifier: MIT
#include "game/persistence/GridSaveSystem.hpp"

#include "engine/GameObject.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/ApplicationQuitOrPause.hpp"

namespace epochs {

void GridSaveSystem::SaveGame(int) {
    StopCoroutine(waiting_);
    waiting_ = StartCoroutine(SaveGameNumerator());
}

engine::Co GridSaveSystem::SaveGameNumerator() {
    co_await engine::Seconds{1.0f};
    waiting_ = 0;
    TakeSnapshot();
}

void GridSaveSystem::TakeSnapshot() {
    if (GridSystem::Instance == nullptr) return;
    SnapshotInto(GameDatas::gameDataReso().activeGridObjects);
}

void GridSaveSystem::SnapshotInto(std::vector<GridObj>& snapshot) {
    const GridSystem* board = GridSystem::Instance;
    if (board == nullptr) return;
    snapshot.clear();
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            const engine::GameObject* entry = board->CellObject(x, y);
            const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
            if (card == nullptr || !card->gridObject || !card->gridObject->obj) continue;
            const GridObj& live = *card->gridObject;
            GridObj saved;
            saved.gridX = live.gridX;
            saved.gridY = live.gridY;
            saved.gridPos = live.gridPos;
            saved.cardType = live.cardType;
            saved.cardLevel = live.cardLevel;
            saved.tempValue = live.tempValue;
            snapshot.push_back(saved);
        }
    }
}

void GridSaveSystem::OnEnable() {
    Listen(GridSystem::EmptyGridControlAction, [this](int count) { SaveGame(count); });
    // Before this component has started, the board may not have been laid out yet: a snapshot then
    // would save an empty board over the player's. The waiting snapshot, if any, still runs: a refill
    // card placed within its second belongs in it.
    Listen(ApplicationQuitOrPause::settleActions, [this] {
        if (started_) TakeSnapshot();
    });
}

void GridSaveSystem::Start() {
    started_ = true;
}

}  // namespace epochs
