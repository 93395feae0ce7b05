#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.hpp"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace epochs::bot {

// The named controls the bot looks at on every frame it waits (banners, end panels, hint closers,
// clouds). A lookup by name walks every object of the scene, so each name is looked up once the game
// scene has built its controls, and later only those objects are asked whether they show.
class ShownControls {
  public:
    explicit ShownControls(const engine::World& world) : world_(world) {}

    // The first shown object with that name, as the world's own lookup would find it.
    const engine::GameObject* Find(std::string_view name);
    bool Shown(std::string_view name) { return Find(name) != nullptr; }

  private:
    const engine::World& world_;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>, std::less<>> known_;
};

}  // namespace epochs::bot
