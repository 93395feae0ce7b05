#include "game/presentation/CardLook.hpp"

#include <string>

#include "engine/Drawing.hpp"

namespace epochs {

void DecorateCard(engine::GameObject& cardRoot, CardType kind, int level) {
    auto& sprite = cardRoot.AddComponent<engine::Sprite>();
    sprite.size = {0.7f, 0.7f, 0.0f};
    sprite.icon = std::string(ToString(kind));
    if (IsResource(kind)) sprite.text = std::to_string(level);
}

}  // namespace epochs
