// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

// Folds the board into the game data's activeGridObjects one second after the last refill event, and
// at once when the app loses focus, so that the save written then holds the board the counters paid
// for. It writes only the record in memory; the file is the save system's.
class GridSaveSystem : public engine::Component {
  public:
    // The refill channel's handler: (re)starts the one-second wait; `temp` is not used.
    void SaveGame(int temp);
    engine::Co SaveGameNumerator();
    // The snapshot itself: every card on the board, column by column and row by row.
    static void TakeSnapshot();
    // The same snapshot into another list, leaving the record's as it is.
    static void SnapshotInto(std::vector<GridObj>& snapshot);

    void OnEnable() override;
    // Scene assembly creates this component after the restore and the starting layout, so that it
    // starts once the board has been laid out.
    void Start() override;

  private:
    engine::CoroutineId waiting_ = 0;
    bool started_ = false;
};

}  // namespace epochs
