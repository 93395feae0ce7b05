// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "engine/Drawing.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/World.hpp"

namespace epochs {

// The look of the screen's controls: boxes, labels and buttons in the fixed portrait frame, laid out
// in world units around the board.
namespace ui {

inline constexpr engine::Color kPanel{30, 36, 56, 255};
inline constexpr engine::Color kPanelRim{246, 196, 84, 255};
inline constexpr engine::Color kTitle{255, 214, 102, 255};
inline constexpr engine::Color kScrim{8, 10, 16, 160};
inline constexpr engine::Color kCounter{58, 66, 92, 255};
inline constexpr engine::Color kButton{246, 196, 84, 255};
inline constexpr engine::Color kButtonRim{196, 142, 40, 255};
inline constexpr engine::Color kInk{30, 30, 36, 255};
inline constexpr engine::Color kPaper{250, 248, 240, 255};
inline constexpr engine::Color kClear{0, 0, 0, 0};
inline constexpr int kButtonColliderOrder = 100;

// A screen-space box on the object; `text` is drawn on it.
engine::Sprite& AddBox(engine::GameObject& object, engine::Vec3 size, engine::Color color,
                       std::string text = {}, float textSize = 0.26f);
// A new object at `local` under `parent` carrying a box.
engine::GameObject& MakeBox(engine::World& world, std::string name, engine::GameObject* parent,
                            engine::Vec3 local, engine::Vec3 size, engine::Color color, std::string text = {},
                            float textSize = 0.26f);
// A text on nothing: a box without fill.
engine::GameObject& MakeLabel(engine::World& world, std::string name, engine::GameObject* parent,
                              engine::Vec3 local, engine::Vec3 size, std::string text, float textSize,
                              engine::Color textColor = kPaper);
// A pressable box whose release runs `onClick`; without one the caller wires its Button itself.
engine::GameObject& MakeButton(engine::World& world, std::string name, engine::GameObject* parent,
                               engine::Vec3 local, engine::Vec3 size, std::string text,
                               std::function<void()> onClick, engine::Color color = kButton);
// A round button of the screen's corners carrying `icon`. It answers a finger within a third of a unit
// of its centre (22 CSS px on a 360 px wide phone, the least a fingertip hits), wider than it is drawn.
engine::GameObject& MakeRoundButton(engine::World& world, std::string name, engine::Vec3 at, std::string icon,
                                    std::function<void()> onClick);

// Gives a panel's box its look: opaque, well rounded, rimmed in gold.
void FramePanel(engine::Sprite& panel);
// Dims the whole screen under a panel that asks for the player's attention. A child of the panel, so it
// comes and goes, and grows and shrinks, with it. A scrim that catches the pointer takes every press
// that misses the panel's own controls (made with kPanelControlOrder), so nothing behind it can be
// played; otherwise it only draws.
void AddScrim(engine::World& world, engine::GameObject& panel, bool catchesPointer = false);
inline constexpr int kScrimColliderOrder = kButtonColliderOrder + 20;
inline constexpr int kPanelControlOrder = kScrimColliderOrder + 10;
// A round medal carrying a picture, half over the top edge of a panel `height` high.
engine::GameObject& AddEmblem(engine::World& world, engine::GameObject& panel, float height, std::string icon,
                              engine::Color color);

}  // namespace ui
}  // namespace epochs
