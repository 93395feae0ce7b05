// SPDX-License-Identifier: MIT
#include "game/board/GridSystem.hpp"

#include "engine/World.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {

using engine::Vec3;

// Converts between board cells and world points, and keeps the matrix of what occupies each cell.
// Other code reaches the board through the static channels bound in OnEnable, or through Instance,
// which Awake sets and OnDestroy clears. A placed card passes through ResourcesAddToGrid into the
// matrix and on to ScanGrid, while CardInThisPosition answers lookups by way of NearestCell. Row
// heights depend on gridStartPosY, which Awake takes from the object's position, so cell positions
// worked out earlier use the previous value.
Vec3 GridSystem::GridPosCalculator(int gridx, int gridy) {
    const float x = gridPadd * static_cast<float>(gridx) + (gridPadd * 0.5f + gridPadd * -3.0f);
    const float y = gridStartPosY - gridPadd * static_cast<float>(gridy);
    return {x, y, 0.0f};
}

GridObjPtr GridSystem::CellRecord(int x, int y) {
    auto record = engine::MakeShared<GridObj>();
    record->gridX = x;
    record->gridY = y;
    record->gridPos = GridPosCalculator(x, y);
    return record;
}

// Yields a valid cell however far away the point is; the caller has to check the distance itself.
void GridSystem::NearestCell(Vec3 pos, int& bestX, int& bestY) {
    bestX = 0;
    bestY = 0;
    float best = Vec3::Distance(GridPosCalculator(0, 0), pos);
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            const float distance = Vec3::Distance(GridPosCalculator(x, y), pos);
            if (distance < best) {
                best = distance;
                bestX = x;
                bestY = y;
            }
        }
    }
}

GridObjPtr GridSystem::CardInThisPosition(Vec3 pos) {
    int x = 0;
    int y = 0;
    NearestCell(pos, x, y);
    GridObjPtr record = CellRecord(x, y);
    // The slack keeps a point exactly at the reach on the board despite float rounding of the sum.
    if (Vec3::Distance(record->gridPos, pos) > kCellReach + 1e-5f) {
        // Only gridPos marks the miss, as gridX and gridY still name the nearest cell. With
        // centres 0.75 apart and a reach of 0.35, a point midway between two neighbours is 0.375
        // from both and ends up here.
        record->gridPos = kOffBoard;
        return record;
    }
    engine::GameObject* entry = Instance != nullptr ? Instance->CellObject(x, y) : nullptr;
    if (entry != nullptr) {
        if (auto* card = entry->GetComponent<Resource>()) {
            card->gridObject->obj = entry;
            return card->gridObject;
        }
    }
    // Null for an empty cell, the lock object for a locked one, so obj tells the two apart.
    record->obj = entry;
    return record;
}

void GridSystem::ResourcesAddToGrid(const GridObjPtr& gridObject) {
    engine::GameObject* card = gridObject->obj.get();
    // The matrix and the card's record are both updated before the scan starts from them. A record
    // without a card empties the cell.
    Cell(gridObject->gridX, gridObject->gridY) = card;
    if (card != nullptr) {
        if (auto* resource = card->GetComponent<Resource>()) resource->gridObject = gridObject;
    }
    ScanGrid(gridObject);
}

void GridSystem::LockGrid(int x, int y, engine::Ref<engine::GameObject> lockObj) {
    Cell(x, y) = lockObj;
}

void GridSystem::ClearCards(bool immediately) {
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            engine::GameObject* entry = CellObject(x, y);
            if (entry == nullptr || entry->GetComponent<Resource>() == nullptr) continue;
            world().tweens().Kill(*entry);
            if (immediately) {
                world().DestroyImmediate(*entry);
            } else {
                // The matrix entry is not reset here; it reads as empty once the object is
                // destroyed.
                world().Destroy(*entry);
            }
        }
    }
}

void GridSystem::MatchBoolFixer() {
    MatchActive = false;
}

void GridSystem::BusyPulse() {
    // Without this, a pulse 0.2 s after another would be cut short by the first timer at 0.25 s
    // instead of lasting until 0.45 s.
    CancelInvoke(&GridSystem::MatchBoolFixer);
    MatchActive = true;
    Invoke(&GridSystem::MatchBoolFixer, 0.25f);
}

void GridSystem::Awake() {
    Instance = this;
    // The flag is static and outlives a board, so a new one must not start out busy from the last.
    MatchActive = false;
    gridStartPosY = gameObject().position().y;
}

void GridSystem::OnEnable() {
    Listen(ResourcesAddToGridAction, [this](const GridObjPtr& record) { ResourcesAddToGrid(record); });
    Listen(LockGridAction,
           [this](int x, int y, const engine::Ref<engine::GameObject>& lock) { LockGrid(x, y, lock); });
    Listen(EmptyGridControlAction, [this](int count) { EmptyGridCardSpawn(count); });
    Listen(ScanGridAction, [this](const GridObjPtr& record) { ScanGrid(record); });
    Listen(SnapControlAction, [this](const GridObjPtr& record, Vec3 pos) { SnapControl(record, pos); });
}

void GridSystem::Start() {
    GameDatas::gameDataReso();
}

void GridSystem::OnDestroy() {
    // If another board has already put itself in Instance, destroying this one must not clear it.
    if (Instance == this) Instance = nullptr;
}

}  // namespace epochs
