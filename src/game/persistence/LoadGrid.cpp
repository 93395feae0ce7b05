// SPDX-License-Identifier: MIT
#include "game/persistence/LoadGrid.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {

namespace {
// A card goes back where it was saved; a position that lies on no cell of its own (a hand-edited or
// damaged file) would leave it out of reach, so such a card goes to its cell's centre instead.
bool MendPosition(GridObj& entry) {
    const engine::Vec3 centre = GridSystem::GridPosCalculator(entry.gridX, entry.gridY);
    if (engine::Vec3::Distance(entry.gridPos, centre) <= GridSystem::kCellReach) return false;
    entry.gridPos = centre;
    return true;
}
}  // namespace

void LoadGrid::Start() {
    gridSaver = &GameDatas::gameDataReso();
    if (gridSaver->activeGridObjects.empty()) return;
    ResourceSystem* factory = ResourceSystem::Instance;
    if (factory == nullptr) {
        world().LogLine(
            "LoadGrid: no card factory in this scene; the saved board is kept for the next start");
        return;
    }
    int moved = 0;
    // Placing a card runs board code; working on a copy keeps the loop safe from whatever that touches.
    std::vector<GridObj> entries = gridSaver->activeGridObjects;
    for (GridObj& entry : entries) {
        if (MendPosition(entry)) ++moved;
        auto record = engine::MakeShared<GridObj>(entry);
        factory->CardLoadThisGrid(record);
        // The entry becomes the card's record as placed: its object, and its level where it was clamped.
        entry = *record;
    }
    gridSaver->activeGridObjects = std::move(entries);
    if (moved > 0) {
        world().LogLine(
            "LoadGrid: " + std::to_string(moved) +
            (moved == 1 ? " card was saved at a position off its cell; placed at the cell's centre"
                        : " cards were saved at positions off their cells; placed at the cells' centres"));
    }
}

}  // namespace epochs
