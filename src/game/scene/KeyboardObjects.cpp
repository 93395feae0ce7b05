// SPDX-License-Identifier: MIT
#include "game/scene/KeyboardObjects.hpp"

#include "engine/Drawing.hpp"
#include "game/presentation/KeyboardPlay.hpp"

namespace epochs {

namespace {

// Over the cards, the lifted one too, so that the frame rides round the card in hand; under panels.
constexpr int kCellCursorSorting = 19;
// Over every panel, under the mouse's own pointer.
constexpr int kFocusSorting = 190;
constexpr float kCellSide = 0.74f;
// A dark band around a light one reads on the light cards and on the dark board alike; white, where
// the lesson's own rings are yellow.
constexpr engine::Color kMarkDark{16, 18, 28, 235};
constexpr engine::Color kMarkLight{255, 255, 255, 255};
constexpr float kDarkWidth = 0.075f;
constexpr float kLightWidth = 0.045f;

engine::Sprite& Frame(engine::GameObject& object, engine::Color color, float width, int order) {
    auto& frame = object.AddComponent<engine::Sprite>();
    frame.shape = engine::Sprite::Shape::RoundedRectangle;
    frame.color = {0, 0, 0, 0};
    frame.outline = color;
    frame.outlineWidth = width;
    frame.cornerRadius = 0.1f;
    frame.order = order;
    return frame;
}

}  // namespace

void BuildKeyboardObjects(engine::World& world) {
    auto& root = world.CreateObject("KeyboardPlay");
    auto& cell = world.CreateObject("CellCursor", &root);
    cell.AddComponent<engine::SortingGroup>().sortingOrder = kCellCursorSorting;
    Frame(cell, kMarkDark, kDarkWidth, 0).size = {kCellSide, kCellSide, 0.0f};
    auto& inner = world.CreateObject("Inner", &cell);
    Frame(inner, kMarkLight, kLightWidth, 1).size = {kCellSide - 2.0f * kDarkWidth + 0.02f,
                                                     kCellSide - 2.0f * kDarkWidth + 0.02f, 0.0f};
    cell.SetActive(false);

    // One sprite, sized and placed over the control by KeyboardPlay.
    auto& ring = world.CreateObject("FocusRing", &root);
    ring.AddComponent<engine::SortingGroup>().sortingOrder = kFocusSorting;
    Frame(ring, kMarkDark, kDarkWidth, 0);
    Frame(world.CreateObject("Inner", &ring), kMarkLight, kLightWidth, 1);
    ring.SetActive(false);

    auto& play = root.AddComponent<KeyboardPlay>();
    play.cellCursor = &cell;
    play.focusRing = &ring;
}

}  // namespace epochs
