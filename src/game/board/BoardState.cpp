// SPDX-License-Identifier: MIT
#include "game/board/BoardState.hpp"

#include "engine/Drawing.hpp"
#include "game/board/CloudUnlocker.hpp"
#include "game/board/Dragger.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameStates.hpp"

namespace epochs {

namespace {

// Reads the live scene into plain structs, at two depths. ReadBoardState copies the whole board:
// ReadCells takes cards and locks, ReadOverlay the lit cells, ReadClouds the regions still up.
// ReadBoardActivity and the single-cell readers answer narrow questions without those copies.
// Without a grid the cell lists stay empty and the questions come out as false or null.
void ReadCells(BoardState& board) {
    const GridSystem* grid = GridSystem::Instance;
    if (grid == nullptr) return;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            const engine::GameObject* entry = grid->CellObject(x, y);
            if (entry == nullptr) continue;
            const auto* card = entry->GetComponent<Resource>();
            if (card == nullptr) {
                board.locks.push_back({{x, y}, entry->name()});
                continue;
            }
            const GridObj& record = *card->gridObject;
            board.cards.push_back(
                {{x, y}, record.cardType, record.cardLevel, record.movement, record.tempValue});
        }
    }
}

void ReadOverlay(BoardState& board, const engine::World& world) {
    const engine::GameObject* overlay = world.Find("GridAreaSystem");
    const auto* areas = overlay != nullptr ? overlay->GetComponent<GridAreaSystem>() : nullptr;
    board.overlayShown = areas != nullptr && areas->Shown();
    // The list is static, so the lit cells are copied even when no overlay object was found.
    for (const GridObj& cell : GridAreaSystem::activeMoveGridObjes)
        board.lit.push_back({cell.gridX, cell.gridY});
}

void ReadClouds(BoardState& board, const engine::World& world) {
    const engine::GameObject* clouds = world.Find("Clouds");
    if (clouds == nullptr) return;
    for (const engine::GameObject* region : clouds->children()) {
        const auto* cloud = region->GetComponent<CloudUnlocker>();
        const auto* area = region->GetComponent<LockArea>();
        // A region needs both components to be read, and one already destroyed may still be among
        // the children.
        if (cloud == nullptr || area == nullptr || region->destroyed()) continue;
        // The reference stays valid while the region is filled in, as nothing else is added to the
        // list until the next one.
        BoardCloud& read = board.clouds.emplace_back();
        read.id = cloud->cloudId;
        read.level = cloud->techCount;
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                // The flags lie column after column: with 8 rows, cell (2, 3) is entry 2 * 8 + 3 =
                // 19.
                if (area->lockAreaBool[static_cast<std::size_t>(x * GridSystem::kRows + y)]) {
                    read.cells.push_back({x, y});
                }
            }
        }
        read.unlockable = cloud->Unlockable();
    }
}

// Empty cells and locks have no movement to wait for and are passed over; the first unsettled card
// ends the search.
bool CardsSettled(const GridSystem& grid) {
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            const engine::GameObject* entry = grid.CellObject(x, y);
            const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
            if (card != nullptr && !card->MovementSettled()) return false;
        }
    }
    return true;
}

}  // namespace

BoardActivity ReadBoardActivity() {
    BoardActivity activity;
    const GridSystem* grid = GridSystem::Instance;
    // True only when there is a grid, which is why the test below can use grid once started has
    // passed.
    activity.started = ReadBoardStarted();
    // The cards are looked at last, and only when nothing else keeps the board busy.
    activity.atRest =
        activity.started && !GridSystem::MatchActive && !grid->HasCoroutines() && CardsSettled(*grid);
    // Filled in whether or not there is a board.
    activity.screen = GameStates::gameState;
    return activity;
}

bool ReadBoardStarted() {
    return GridSystem::Instance != nullptr && GridSystem::Instance->started();
}

// Hands out the scene's own object, not a copy. It may also be a lock, since the cell is not
// checked for a Resource.
const engine::GameObject* ReadCellCard(int x, int y) {
    return GridSystem::Instance != nullptr ? GridSystem::Instance->CellObject(x, y) : nullptr;
}

bool ReadCardLifted(int x, int y) {
    const engine::GameObject* card = ReadCellCard(x, y);
    const auto* order = card != nullptr ? card->GetComponent<engine::SortingGroup>() : nullptr;
    // A lifted card is known by its sorting order alone, so one without a SortingGroup counts as
    // lying on the board.
    return order != nullptr && order->sortingOrder == Dragger::kLiftedOrder;
}

BoardState ReadBoardState(const engine::World& world) {
    BoardState board;
    board.matchActive = GridSystem::MatchActive;
    ReadCells(board);
    ReadOverlay(board, world);
    ReadClouds(board, world);
    return board;
}

}  // namespace epochs
