#include "game/scene/UiPieces.hpp"

#include "engine/Button.hpp"
#include "engine/Collider.hpp"

namespace epochs::ui {

engine::Sprite& AddBox(engine::GameObject& object, engine::Vec3 size, engine::Color color, std::string text,
                       float textSize) {
    auto& sprite = object.AddComponent<engine::Sprite>();
    sprite.size = size;
    sprite.color = color;
    sprite.text = std::move(text);
    sprite.textSize = textSize;
    sprite.textColor = kInk;
    sprite.screenSpace = true;
    return sprite;
}

engine::GameObject& MakeBox(engine::World& world, std::string name, engine::GameObject* parent,
                            engine::Vec3 local, engine::Vec3 size, engine::Color color, std::string text,
                            float textSize) {
    auto& object = world.CreateObject(std::move(name), parent);
    object.setLocalPosition(local);
    AddBox(object, size, color, std::move(text), textSize);
    return object;
}

engine::GameObject& MakeLabel(engine::World& world, std::string name, engine::GameObject* parent,
                              engine::Vec3 local, engine::Vec3 size, std::string text, float textSize,
                              engine::Color textColor) {
    auto& object = MakeBox(world, std::move(name), parent, local, size, kClear, std::move(text), textSize);
    object.GetComponent<engine::Sprite>()->textColor = textColor;
    return object;
}

engine::GameObject& MakeButton(engine::World& world, std::string name, engine::GameObject* parent,
                               engine::Vec3 local, engine::Vec3 size, std::string text,
                               std::function<void()> onClick, engine::Color color) {
    auto& object = MakeBox(world, std::move(name), parent, local, size, color, std::move(text));
    object.GetComponent<engine::Sprite>()->boldText = true;
    auto& collider = object.AddComponent<engine::Collider>();
    collider.size = size;
    collider.order = kButtonColliderOrder;
    auto& button = object.AddComponent<engine::Button>();
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    return object;
}

}  // namespace epochs::ui
