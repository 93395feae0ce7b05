// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace epochs::bot {

// A named control the bot looks at on every frame it waits (a banner, an end panel, a hint's closer,
// a cloud). A lookup by name walks every object of the scene, so the name is looked up once the game
// scene has built its controls, and later only those objects are asked whether they show, and only
// after the world has shown, hidden or destroyed something.
class WatchedControl {
  public:
    explicit WatchedControl(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // The first shown object with the name, as the world's own lookup would find it.
    const engine::GameObject* Find(const engine::World& world);
    bool Shown(const engine::World& world) { return Find(world) != nullptr; }

  private:
    std::string name_;
    bool known_ = false;
    std::vector<engine::Ref<engine::GameObject>> objects_;
    // What the last look found, and the world's count of shown changes then.
    bool lookedAt_ = false;
    std::uint64_t lookedAtChanges_ = 0;
    const engine::GameObject* shown_ = nullptr;
};

}  // namespace epochs::bot
