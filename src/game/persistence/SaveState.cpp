// SPDX-License-Identifier: MIT
#include "game/persistence/SaveState.hpp"

#include "engine/World.hpp"
#include "game/persistence/GridSaveSystem.hpp"

namespace epochs {

bool ReadSnapshotPending(const engine::World& world) {
    const engine::GameObject* saver = world.Find("GridSaveSystem");
    const auto* save = saver != nullptr ? saver->GetComponent<GridSaveSystem>() : nullptr;
    // With no saver object or component the answer is false; otherwise any coroutine the component
    // still has counts as a pending snapshot.
    return save != nullptr && save->HasCoroutines();
}

}  // namespace epochs
