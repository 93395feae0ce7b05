// SPDX-License-Identifier: MIT
#include "game/board/GridAreaSystem.hpp"

#include "game/board/BoardReader.hpp"
#include "game/board/GridSystem.hpp"
#include "game/rules/Reach.hpp"
#include "game/tutorial/FirstTutorial.hpp"

namespace epochs {

namespace {
// Shows where a held card may go by switching a dark panel over each board cell, and lets objects
// claim cells on the board. A lift raises AreaShowerAction, which makes AreaShower rebuild the
// static list of reachable cells and set the panels; AreaCloserAction hides the panels again.
// CreateMatrix has to fill the overlay first, because Panel finds nothing in an empty matrix and
// the panel loops then pass over those cells.
constexpr std::string_view kTutorialBlocker = "BlockTutorial";
constexpr float kOverlayLift = 0.001f;

// Runs down a column before moving to the next: (2, 3) gives 2 * 8 + 3 = 19, and (5, 7) gives 47,
// the last of the 48 entries.
std::size_t Index(int x, int y) {
    return static_cast<std::size_t>(x * GridSystem::kRows + y);
}

const engine::GameObject* BoardEntry(int x, int y) {
    return GridSystem::Instance != nullptr ? GridSystem::Instance->CellObject(x, y) : nullptr;
}
}  // namespace

// GridSystem stores this object as the entry of each flagged cell, which is how DarkWhileHeld
// later finds the LockArea there.
void LockArea::Start() {
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            if (lockAreaBool[Index(x, y)]) GridSystem::LockGridAction.Raise(x, y, &gameObject());
        }
    }
}

void GridAreaSystem::OnEnable() {
    Listen(AreaShowerAction, [this](int x, int y, int move) { AreaShower(x, y, move); });
    Listen(AreaCloserAction, [this] { AreaCloser(); });
}

// Null when the overlay cell, its GridArea or its panel is absent, so callers test the result
// before using it.
engine::GameObject* GridAreaSystem::Panel(int x, int y) const {
    const engine::GameObject* cell = GridAreaMatrix[Index(x, y)].get();
    if (cell == nullptr) return nullptr;
    const auto* area = cell->GetComponent<GridArea>();
    return area != nullptr ? area->blackBg.get() : nullptr;
}

bool GridAreaSystem::DarkWhileHeld(int x, int y) {
    // A locked region already looks closed; only the lesson's blocker darkens like any cell.
    const engine::GameObject* entry = BoardEntry(x, y);
    // An empty cell has no entry and goes dark; testing for null first guards the two lookups
    // after it.
    return entry == nullptr || entry->GetComponent<LockArea>() == nullptr ||
           entry->name() == kTutorialBlocker;
}

void GridAreaSystem::AreaShower(int gridX, int gridY, int moveBlock) {
    activeMoveGridObjes.clear();
    // Each panel is set once, to how it ends: a press that lit every panel and put the reachable ones out
    // again woke and hid each of those for nothing.
    std::array<bool, 48> dark{};
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) dark[Index(x, y)] = DarkWhileHeld(x, y);
    }
    rules::ForEachDroppable(MatrixCells(GridSystem::Instance), gridX, gridY, moveBlock,
                            [gridX, gridY, &dark](int x, int y) {
                                // Leaves just this cell out: a move the tutorial forbids stays
                                // dark and off the list, even if the rules would allow it.
                                if (!FirstTutorial::AllowsMove(gridX, gridY, x, y)) return;
                                dark[Index(x, y)] = false;
                                GridObj reachable;
                                reachable.gridX = x;
                                reachable.gridY = y;
                                activeMoveGridObjes.push_back(reachable);
                            });
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            if (engine::GameObject* panel = Panel(x, y)) panel->SetActive(dark[Index(x, y)]);
        }
    }
}

void GridAreaSystem::AreaCloser() {
    // The list of reachable cells is left as it is; the next AreaShower clears it.
    BlackPanelsActive(false);
}

void GridAreaSystem::BlackPanelsActive(bool actv) {
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            if (engine::GameObject* panel = Panel(x, y)) panel->SetActive(actv && DarkWhileHeld(x, y));
        }
    }
}

bool GridAreaSystem::Shown() const {
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            const engine::GameObject* panel = Panel(x, y);
            if (panel != nullptr && panel->activeSelf()) return true;
        }
    }
    return false;
}

engine::Vec3 GridAreaSystem::GridPosCalculator(int gridx, int gridy) const {
    // At a spacing of 0.75, column 0 lies at 0.375 - 2.25 = -1.875 and column 5 at 1.875, so the
    // six columns are centred on x = 0.
    const float x = gridPadd * static_cast<float>(gridx) + (gridPadd * 0.5f - gridPadd * 3.0f);
    const float y = gameObject().position().y - gridPadd * static_cast<float>(gridy);
    return {x, y, 0.0f};
}

void GridAreaSystem::CreateMatrix() {
    const engine::GameObject::ChildList children = gameObject().children();
    // The old overlay goes first, so that building again does not stack a second set of panels on
    // it.
    for (engine::GameObject* child : children) world().DestroyImmediate(*child);
    GridAreaMatrix = {};
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            engine::Vec3 position = GridPosCalculator(x, y);
            position.z += kOverlayLift;
            GridAreaMatrix[Index(x, y)] = world().Instantiate(gridObj, &gameObject(), position);
        }
    }
}

}  // namespace epochs
