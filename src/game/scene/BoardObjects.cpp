// SPDX-License-Identifier: MIT
#include "game/scene/BoardObjects.hpp"

#include "engine/Drawing.hpp"
#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/scene/CardTemplates.hpp"
#include "game/scene/CloudObjects.hpp"
#include "game/scene/Scenes.hpp"

namespace epochs {

namespace {

// The cells the lesson's blocker holds, from the designer's file.
void LoadBlockerCells(LockArea& lock) {
    // A missing resource, or one without a "cells" array, ends the load here without a message,
    // and the lock keeps the cells it was created with.
    const auto json = engine::LoadResourceJson("TutorialBlocker");
    const engine::json::Value* cells = json ? engine::json::Find(*json, "cells") : nullptr;
    if (cells == nullptr || !cells->is_array()) return;
    for (const auto& cell : *cells) {
        // The size test runs before either index is read, and a malformed entry is skipped alone,
        // so the entries after it still load.
        if (!cell.is_array() || cell.size() != 2 || !cell[0].is_number_integer() ||
            !cell[1].is_number_integer()) {
            continue;
        }
        // Read at 64 bits so that the range test sees the number as written, before anything
        // narrows it.
        const auto x = cell[0].get<std::int64_t>();
        const auto y = cell[1].get<std::int64_t>();
        // Both coordinates need their own test: with 8 rows, the pair (0, 8) would otherwise give
        // index 8, which belongs to cell (1, 0).
        if (x < 0 || x >= GridSystem::kColumns || y < 0 || y >= GridSystem::kRows) continue;
        // The flags run column by column, so with 8 rows the cell (2, 3) is index 2 * 8 + 3 = 19.
        // The clouds' LockArea is filled by the same formula, and the two must stay alike.
        lock.lockAreaBool[static_cast<std::size_t>(x * GridSystem::kRows + y)] = true;
    }
}

// The board's frame and its 48 cell tiles, under everything else on the board, so that the empty board
// reads as a board and an empty cell as a place a card may go.
constexpr int kBackgroundSorting = -100;
constexpr engine::Color kFrameColor{30, 33, 45, 255};
constexpr engine::Color kFrameRim{58, 64, 86, 255};
constexpr engine::Color kTileColor{50, 55, 73, 255};
constexpr float kFrameMargin = 0.12f;
constexpr float kTileSide = 0.68f;

void BuildBoardBackground(engine::World& world) {
    auto& background = world.CreateObject("BoardBackground");
    const float pitch = GridSystem::gridPadd;
    const float width = pitch * GridSystem::kColumns;
    const float height = pitch * GridSystem::kRows;
    // Half a pitch above the top row's centre is the board's upper edge, and half the height below
    // that is its middle. With 8 rows this comes to 3.5 pitches under the top row.
    background.setPosition({0.0f, kBoardTopRowY + pitch * 0.5f - height * 0.5f, 0.0f});
    background.AddComponent<engine::SortingGroup>().sortingOrder = kBackgroundSorting;
    auto& frame = background.AddComponent<engine::Sprite>();
    // The margin counts twice because the size spans both opposite edges.
    frame.size = {width + 2.0f * kFrameMargin, height + 2.0f * kFrameMargin, 0.0f};
    frame.color = kFrameColor;
    frame.cornerRadius = 0.22f;
    frame.outline = kFrameRim;
    frame.outlineWidth = 0.03f;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            auto& cell = world.CreateObject("BoardCell", &background);
            // Where the board puts the cell once it has taken its row-0 height.
            cell.setPosition({pitch * (static_cast<float>(x) - 2.5f),
                              kBoardTopRowY - pitch * static_cast<float>(y), 0.0f});
            auto& tile = cell.AddComponent<engine::Sprite>();
            tile.size = {kTileSide, kTileSide, 0.0f};
            tile.color = kTileColor;
            tile.cornerRadius = 0.1f;
            // Lifts the tile over the frame, which keeps the default order within the background's
            // sorting group.
            tile.order = 1;
        }
    }
}

}  // namespace

void BuildBoardObjects(engine::World& world) {
    auto& board = world.CreateObject("GridSystem");
    board.setPosition({0.0f, kBoardTopRowY, 0.0f});
    board.AddComponent<GridSystem>();
    BuildBoardBackground(world);

    auto& cards = world.CreateObject("Cards");
    world.CreateObject("ResourceSystem").AddComponent<ResourceSystem>().resourceParent = &cards;

    auto& overlay = world.CreateObject("GridAreaSystem");
    // The same origin as the board object, so the overlay's cells and the board's start from one
    // top row.
    overlay.setPosition({0.0f, kBoardTopRowY, 0.0f});
    auto& areas = overlay.AddComponent<GridAreaSystem>();
    // Names the template that RegisterOverlayTemplate registers under this id; it is set before
    // CreateMatrix is called.
    areas.gridObj = engine::TemplateRef{kOverlayCellTemplate};
    areas.CreateMatrix();

    // The blocker goes up before the clouds, because a cell held by both has to stay with the
    // cloud once the blocker goes.
    auto& blocker = world.CreateObject("BlockTutorial");
    LoadBlockerCells(blocker.AddComponent<LockArea>());
    BuildCloudObjects(world);
}

}  // namespace epochs
