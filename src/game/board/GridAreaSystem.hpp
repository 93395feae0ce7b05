// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <vector>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"
#include "engine/World.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

// The overlay cell: its dark panel covers the cell while the held card cannot reach it.
class GridArea : public engine::Component {
  public:
    engine::Ref<engine::GameObject> blackBg;
};

// An object that occupies board cells (a cloud region, the lesson's blocker), so nothing enters them.
class LockArea : public engine::Component {
  public:
    // Cell (x, y) is entry x × 8 + y, as on the board.
    std::array<bool, 48> lockAreaBool{};

    void Start() override;
};

// The movement-range overlay: while a card is held, the cells it may go to stay bright, the others
// go dark, and the reachable cells are listed for the drop to consult.
class GridAreaSystem : public engine::Component {
  public:
    static inline std::vector<GridObj> activeMoveGridObjes;
    static inline engine::Channel<int, int, int> AreaShowerAction;
    static inline engine::Channel<> AreaCloserAction;

    std::array<engine::Ref<engine::GameObject>, 48> GridAreaMatrix{};
    engine::TemplateRef gridObj;
    float gridPadd = 0.75f;

    void AreaShower(int gridX, int gridY, int moveBlock);
    void AreaCloser();
    void BlackPanelsActive(bool actv);
    engine::Vec3 GridPosCalculator(int gridx, int gridy) const;
    // Builds the 48 overlay cells from `gridObj`; the scene's assembly calls it.
    void CreateMatrix();
    // Whether any dark panel is up.
    bool Shown() const;

    void OnEnable() override;

  private:
    engine::GameObject* Panel(int x, int y) const;
    // Whether cell (x, y)'s panel goes dark while a card is held out of its reach.
    static bool DarkWhileHeld(int x, int y);
};

}  // namespace epochs
