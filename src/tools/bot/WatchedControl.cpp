// SPDX-License-Identifier: MIT
#include "tools/bot/WatchedControl.hpp"

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"

namespace epochs::bot {

const engine::GameObject* WatchedControl::Find(const engine::World& world) {
    // The start-up scene comes and goes with its own objects: nothing of it is worth keeping.
    if (GridSystem::Instance == nullptr || !GridSystem::Instance->started()) return world.Find(name_);
    if (!known_) {
        for (engine::GameObject* object : world.FindAll(name_, true)) objects_.emplace_back(object);
        known_ = true;
    }
    for (const engine::Ref<engine::GameObject>& object : objects_) {
        if (object && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

}  // namespace epochs::bot
