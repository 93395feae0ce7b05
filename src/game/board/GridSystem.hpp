#pragma once

#include <array>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

// The board: the 6 × 8 matrix of cells, where each cell lies in the world, what lies under a point,
// and the channels through which the rest of the game reaches the board.
class GridSystem : public engine::Component {
public:
    static constexpr int kColumns = 6;
    static constexpr int kRows = 8;
    // Beyond any board position: what a lookup off the board stores as the cell's centre.
    static constexpr engine::Vec3 kOffBoard{99.0f, 99.0f, 99.0f};
    // How far from a cell's centre a point still lies on that cell.
    static constexpr float kCellReach = 0.35f;

    static inline float gridPadd = 0.75f;
    static inline float gridStartPosY = 0.0f;
    static inline engine::Channel<int> EmptyGridControlAction;
    static inline engine::Channel<GridObjPtr> ResourcesAddToGridAction;
    static inline engine::Channel<GridObjPtr> ScanGridAction;
    static inline engine::Channel<GridObjPtr, engine::Vec3> SnapControlAction;
    static inline engine::Channel<int, int, engine::Ref<engine::GameObject>> LockGridAction;
    static inline bool MatchActive = false;
    static inline GridSystem* Instance = nullptr;

    // Cell (x, y) is entry x × 8 + y. An entry that names a destroyed object reads as empty.
    std::array<engine::Ref<engine::GameObject>, kColumns * kRows> GridMatrix{};

    engine::Ref<engine::GameObject>& Cell(int x, int y) { return GridMatrix[static_cast<std::size_t>(x * kRows + y)]; }
    engine::GameObject* CellObject(int x, int y) const { return GridMatrix[static_cast<std::size_t>(x * kRows + y)].get(); }

    static engine::Vec3 GridPosCalculator(int gridx, int gridy);
    // The cell nearest to a point; ties go to the lower column, then the lower row.
    static void NearestCell(engine::Vec3 pos, int& x, int& y);
    // What lies under a point: the card's own record, or a new record for an empty or locked cell, or a
    // record whose gridPos is kOffBoard when no cell centre is within reach.
    static GridObjPtr CardInThisPosition(engine::Vec3 pos);

    void ResourcesAddToGrid(const GridObjPtr& gridObject);
    void LockGrid(int x, int y, engine::Ref<engine::GameObject> lockObj);
    void MatchBoolFixer();
    // Marks the board busy for the next 0.25 s, counted from the latest pulse.
    void BusyPulse();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace epochs
