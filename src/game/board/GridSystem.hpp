// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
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
    // A merge done: the card it left (at its new level), how many cards it took and what it paid. For
    // the words that tell a screen reader what a move did; the game's rules listen to nothing here.
    static inline engine::Channel<GridObjPtr, int, int> MergedAction;
    static inline bool MatchActive = false;
    static inline GridSystem* Instance = nullptr;

    // Cell (x, y) is entry x × 8 + y. An entry that names a destroyed object reads as empty.
    std::array<engine::Ref<engine::GameObject>, kColumns * kRows> GridMatrix{};

    engine::Ref<engine::GameObject>& Cell(int x, int y) {
        return GridMatrix[static_cast<std::size_t>(x * kRows + y)];
    }
    engine::GameObject* CellObject(int x, int y) const {
        return GridMatrix[static_cast<std::size_t>(x * kRows + y)].get();
    }

    // Takes every card off the board, its tweens killed without completing; lock objects stay.
    // `immediately`: gone this very frame rather than at its end.
    void ClearCards(bool immediately);

    static engine::Vec3 GridPosCalculator(int gridx, int gridy);
    // A fresh cell record (movement 1, no card yet) for cell (x, y), with the cell's centre.
    static GridObjPtr CellRecord(int x, int y);
    // The cell nearest to a point; ties go to the lower column, then the lower row.
    static void NearestCell(engine::Vec3 pos, int& x, int& y);
    // What lies under a point: the card's own record, or a new record for an empty or locked cell, or a
    // record whose gridPos is kOffBoard when no cell centre is within reach.
    static GridObjPtr CardInThisPosition(engine::Vec3 pos);

    // One merge scan's state, kept until its merge sequence ends. The group is fixed when the scan
    // runs; the sequence works on that list even if cards have moved or vanished since.
    struct MatchScan {
        GridObjPtr gridObject;
        std::vector<GridObjPtr, engine::PoolAllocator<GridObjPtr>> sameGrids;
        int sameGridCount = 0;
        float blub = 0.0f;
    };

    // The drop of a dragged card released at `dragGridPos`: a move, a swap or a spring-back.
    void SnapControl(const GridObjPtr& gridObject, engine::Vec3 dragGridPos);
    // Collects the card's group of equal neighbours and, for three or more, merges them once idle.
    void ScanGrid(const GridObjPtr& gridObject);
    // Answers a refill request with a sequence that places `cardCount` cards once the board is idle.
    void EmptyGridCardSpawn(int cardCount);
    // Picks one empty cell at random and asks the card factory to fill it.
    void Create();

    void ResourcesAddToGrid(const GridObjPtr& gridObject);
    void LockGrid(int x, int y, engine::Ref<engine::GameObject> lockObj);
    void MatchBoolFixer();
    // Marks the board busy for the next 0.25 s, counted from the latest pulse.
    void BusyPulse();

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::Co MatchCard(std::shared_ptr<MatchScan> scan);
    bool GroupAtRest(const MatchScan& scan) const;
    engine::Co RefillSequence(int cardCount);
    void SpringBack(const GridObj& gridObject);
};

}  // namespace epochs
