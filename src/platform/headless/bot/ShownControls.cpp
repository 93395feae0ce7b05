#include "platform/headless/bot/ShownControls.hpp"

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"

namespace epochs::bot {

const engine::GameObject* ShownControls::Find(std::string_view name) {
    // The start-up scene comes and goes with its own objects: nothing of it is worth keeping.
    if (GridSystem::Instance == nullptr || !GridSystem::Instance->started()) return world_.Find(name);
    auto known = known_.find(name);
    if (known == known_.end()) {
        std::vector<engine::Ref<engine::GameObject>> objects;
        for (engine::GameObject* object : world_.FindAll(name, true)) objects.emplace_back(object);
        known = known_.emplace(std::string(name), std::move(objects)).first;
    }
    for (const engine::Ref<engine::GameObject>& object : known->second) {
        if (object && object->activeInHierarchy()) return object.get();
    }
    return nullptr;
}

}  // namespace epochs::bot
