// SPDX-License-Identifier: MIT
#include "game/scene/UiPieces.hpp"

#include "engine/Button.hpp"
#include "engine/Collider.hpp"

namespace epochs::ui {

// Builds the screen's panels and controls as game objects carrying a sprite and, where they take
// presses, a collider and a button. AddBox sets up the sprite and MakeBox puts it on a new object;
// labels, buttons, scrims and emblems start from MakeBox and then change that sprite. They use the
// result of GetComponent without a null check because AddBox has just added the component. Order
// matters in these steps, since AddBox sets defaults such as the ink text colour that a later step
// replaces.
engine::Sprite& AddBox(engine::GameObject& object, engine::Vec3 size, engine::Color color, std::string text,
                       float textSize) {
    auto& sprite = object.AddComponent<engine::Sprite>();
    sprite.size = size;
    sprite.color = color;
    sprite.text = std::move(text);
    sprite.textSize = textSize;
    // A line longer than its box, as a translation may be, shrinks into it rather than running out.
    sprite.fitText = true;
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
    // Set after MakeBox, which leaves the text in kInk.
    object.GetComponent<engine::Sprite>()->textColor = textColor;
    return object;
}

engine::GameObject& MakeButton(engine::World& world, std::string name, engine::GameObject* parent,
                               engine::Vec3 local, engine::Vec3 size, std::string text,
                               std::function<void()> onClick, engine::Color color) {
    auto& object = MakeBox(world, std::move(name), parent, local, size, color, std::move(text));
    auto& look = *object.GetComponent<engine::Sprite>();
    look.boldText = true;
    // Only a button in the kButton colour gets the darker rim; one given another colour stays
    // without it.
    if (color == kButton) {
        look.outline = kButtonRim;
        look.outlineWidth = 0.03f;
    }
    auto& collider = object.AddComponent<engine::Collider>();
    collider.size = size;
    // Below kScrimColliderOrder (100 against 120), so a button on a panel whose scrim catches the
    // pointer needs its order raised to kPanelControlOrder by the caller.
    collider.order = kButtonColliderOrder;
    auto& button = object.AddComponent<engine::Button>();
    // An empty function is not subscribed, since calling one throws std::bad_function_call.
    if (onClick) button.onClick.Subscribe(std::move(onClick));
    return object;
}

engine::GameObject& MakeRoundButton(engine::World& world, std::string name, engine::Vec3 at, std::string icon,
                                    std::function<void()> onClick) {
    constexpr float kDrawn = 0.44f;
    constexpr float kReach = 0.66f;
    auto& button =
        MakeButton(world, std::move(name), nullptr, at, {kDrawn, kDrawn, 0.0f}, "", std::move(onClick));
    auto& look = *button.GetComponent<engine::Sprite>();
    look.shape = engine::Sprite::Shape::Circle;
    look.icon = std::move(icon);
    // Replaces the collider size MakeButton took from the drawn box: 0.66 across reaches 0.33 from
    // the centre, 0.11 past the drawn edge.
    button.GetComponent<engine::Collider>()->size = {kReach, kReach, 0.0f};
    return button;
}

void FramePanel(engine::Sprite& panel) {
    panel.color = kPanel;
    panel.cornerRadius = 0.28f;
    panel.outline = kPanelRim;
    panel.outlineWidth = 0.045f;
}

// The offset is taken from where the panel stands at this call, so place the panel first. A panel
// at (0, 2, 0) gives the scrim a local (0, -2, 0); moving the panel later carries the scrim along.
void AddScrim(engine::World& world, engine::GameObject& panel, bool catchesPointer) {
    // Centred on the screen wherever the panel stands, and large enough to cover it even while the
    // panel is still growing in.
    auto& scrim =
        MakeBox(world, "Scrim", &panel, engine::Vec3{} - panel.position(), {12.0f, 20.0f, 0.0f}, kScrim);
    auto& look = *scrim.GetComponent<engine::Sprite>();
    look.shape = engine::Sprite::Shape::Rectangle;
    look.order = -10;
    if (catchesPointer) {
        auto& collider = scrim.AddComponent<engine::Collider>();
        collider.size = look.size;
        collider.order = kScrimColliderOrder;
    }
}

// Counts from the panel's middle: with a height of 4 the medal's centre sits at y = 2, and 0.45 of
// its 0.9 stands above the edge.
engine::GameObject& AddEmblem(engine::World& world, engine::GameObject& panel, float height, std::string icon,
                              engine::Color color) {
    auto& emblem = MakeBox(world, "Emblem", &panel, {0.0f, height * 0.5f, 0.0f}, {0.9f, 0.9f, 0.0f}, color);
    auto& look = *emblem.GetComponent<engine::Sprite>();
    look.shape = engine::Sprite::Shape::Circle;
    look.outline = kPanelRim;
    look.outlineWidth = 0.05f;
    look.icon = std::move(icon);
    look.iconSize = 0.66f;
    look.order = 2;
    return emblem;
}

}  // namespace epochs::ui
