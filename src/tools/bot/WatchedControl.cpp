// SPDX-License-Identifier: MIT
#include "tools/bot/WatchedControl.hpp"

#include "engine/World.hpp"
#include "game/board/BoardState.hpp"

namespace epochs::bot {

const engine::GameObject* WatchedControl::Find(const engine::World& world) {
    // The start-up scene comes and goes with its own objects: nothing of it is worth keeping.
    if (!ReadBoardStarted()) return world.Find(name_);
    if (!known_) {
        for (engine::GameObject* object : world.FindAll(name_, true)) objects_.emplace_back(object);
        known_ = true;
    }
    // Nothing was shown, hidden or destroyed since the last look: the same object shows, or none.
    if (lookedAt_ && world.shownChanges() == lookedAtChanges_) return shown_;
    shown_ = nullptr;
    for (const engine::Ref<engine::GameObject>& object : objects_) {
        if (object && object->activeInHierarchy()) {
            shown_ = object.get();
            break;
        }
    }
    lookedAt_ = true;
    lookedAtChanges_ = world.shownChanges();
    return shown_;
}

}  // namespace epochs::bot
