// SPDX-License-Identifier: MIT
#include <algorithm>
#include <memory>

#include "engine/World.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/MoveUnderWay.hpp"

namespace epochs {

using engine::Vec3;

namespace {
// Settles where a dragged card lands: SnapControl finds the nearest cell, then sends the card
// back, moves it into an empty cell or swaps it with the card there. An accepted drop changes the
// cell matrix and the records together, because ScanGrid looks in the matrix from the record's
// coordinates. Refused drops return before EmptyGridControlAction and NextRoundAction are raised.
constexpr float kDropTime = 0.3f;
}  // namespace

// SnapControl changes gridPos only for an accepted drop, so here it still holds the place the card
// came from.
void GridSystem::SpringBack(const GridObj& gridObject) {
    if (engine::GameObject* card = gridObject.obj.get())
        world().tweens().Move(*card, gridObject.gridPos, kDropTime);
}

void GridSystem::SnapControl(const GridObjPtr& gridObject, engine::Vec3 dragGridPos) {
    BusyPulse();
    int tx = 0;
    int ty = 0;
    NearestCell(dragGridPos, tx, ty);
    const auto& reachable = GridAreaSystem::activeMoveGridObjes;
    // With no reachable cells this is false, and the drop is refused.
    const bool allowed = std::any_of(reachable.begin(), reachable.end(), [&](const GridObj& cell) {
        return cell.gridX == tx && cell.gridY == ty;
    });
    const int ox = gridObject->gridX;
    const int oy = gridObject->gridY;
    if (!allowed || (tx == ox && ty == oy)) {
        SpringBack(*gridObject);
        return;
    }
    engine::GameObject* card = gridObject->obj.get();
    engine::GameObject* target = CellObject(tx, ty);
    if (target == nullptr) {
        Cell(tx, ty) = card;
        Cell(ox, oy) = nullptr;
        const Vec3 p = GridPosCalculator(tx, ty);
        if (card != nullptr) world().tweens().Move(*card, p, kDropTime);
        // The new coordinates also end a raised movement range: Resource::MovementReset waits for
        // gridX or gridY to change.
        gridObject->gridPos = p;
        gridObject->gridX = tx;
        gridObject->gridY = ty;
        if (card != nullptr) {
            if (auto* resource = card->GetComponent<Resource>()) resource->gridObject = gridObject;
        }
        EmptyGridControlAction.Raise(1);
        // The slide may still be running; MatchCard waits for the group to rest, or for its delay
        // to pass, before it gathers.
        ScanGrid(gridObject);
        SourceManager::NextRoundAction.Raise();
        return;
    }
    if (target->GetComponent<LockArea>() != nullptr) {
        SpringBack(*gridObject);
        return;
    }
    auto* other = target->GetComponent<Resource>();
    if (other == nullptr || card == nullptr) {
        SpringBack(*gridObject);
        return;
    }
    const GridObjPtr otherRecord = other->gridObject;
    const Vec3 p = GridPosCalculator(tx, ty);
    const Vec3 q = GridPosCalculator(ox, oy);
    // The swapped cards are scanned once they have arrived; until then the move is under way.
    const auto sliding = engine::MakeShared<MoveUnderWay>();
    // Both callbacks hold the same sliding object, so it lives until the later one is released.
    world().tweens().Move(*card, p, kDropTime).OnComplete([this, gridObject, sliding] {
        ScanGrid(gridObject);
    });
    world().tweens().Move(*target, q, kDropTime).OnComplete([this, otherRecord, sliding] {
        ScanGrid(otherRecord);
    });
    Cell(ox, oy) = nullptr;
    Cell(tx, ty) = nullptr;
    // For a drop from (1, 2) onto (1, 3), the other card's record becomes (1, 2) at q and the
    // dragged card's (1, 3) at p.
    otherRecord->gridX = ox;
    otherRecord->gridY = oy;
    otherRecord->gridPos = q;
    Cell(ox, oy) = target;
    gridObject->gridPos = p;
    gridObject->gridX = tx;
    gridObject->gridY = ty;
    if (auto* resource = card->GetComponent<Resource>()) resource->gridObject = gridObject;
    Cell(tx, ty) = card;
    EmptyGridControlAction.Raise(1);
    SourceManager::NextRoundAction.Raise();
}

}  // namespace epochs
