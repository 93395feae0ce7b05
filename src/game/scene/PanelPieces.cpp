// SPDX-License-Identifier: MIT
#include "game/scene/PanelPieces.hpp"

#include "engine/Collider.hpp"

namespace epochs::ui {

namespace {
// Builds the framed panels shown over the board, along with their buttons and rows of text.
// MakePanel comes first: it creates the "Controls" child that holds the restart bar and hands that
// bar back through its reference parameter. AddPanelButton finds that child by name and hangs each
// button under it, and the restart and daily buttons go the same way, with handlers that call the
// bar. The text rows hang from the panel itself, and their values start empty for the caller to
// fill through the returned sprite.
constexpr float kRowHeight = 0.36f;
// Between a panel's top edge and its title: the lower half of the medal.
constexpr float kTitleTop = 0.4f;
}  // namespace

engine::GameObject& MakePanel(engine::World& world, const char* name, const std::string& message,
                              engine::Vec3 size, const char* emblem, engine::Color emblemColor,
                              GameRestartBar*& bar, float titleHeight, float titleSize) {
    auto& panel = MakeBox(world, name, nullptr, {0.0f, 0.4f, 0.0f}, size, kPanel);
    FramePanel(*panel.GetComponent<engine::Sprite>());
    panel.AddComponent<engine::SortingGroup>().sortingOrder = kPanelSorting;
    AddScrim(world, panel, true);
    AddEmblem(world, panel, size.y, emblem, emblemColor);
    // Positions are measured from the panel's centre, so the title hangs from the top edge and a
    // taller title grows downwards only. With a height of 4.0 and a title height of 1.1, the
    // centre is 2.0 - 0.4 - 0.55 = 1.05, and the title's top edge is at 1.6.
    const float titleY = size.y * 0.5f - kTitleTop - titleHeight * 0.5f;
    auto& title = *MakeLabel(world, "Message", &panel, {0.0f, titleY, 0.0f},
                             {size.x - 0.5f, titleHeight, 0.0f}, message, titleSize, kTitle)
                       .GetComponent<engine::Sprite>();
    title.wrapText = true;
    title.boldText = true;
    auto& controls = world.CreateObject("Controls", &panel);
    // The bar belongs to the Controls object; the caller receives only a pointer to it.
    bar = &controls.AddComponent<GameRestartBar>();
    return panel;
}

engine::GameObject& AddPanelButton(engine::World& world, engine::GameObject& panel, const char* name,
                                   engine::Vec3 at, const std::string& text, std::function<void()> onClick,
                                   engine::Color color, engine::Vec3 size) {
    auto& button =
        MakeButton(world, name, panel.FindChild("Controls"), at, size, text, std::move(onClick), color);
    button.GetComponent<engine::Collider>()->order = kPanelControlOrder;
    return button;
}

engine::GameObject& AddRestartButton(engine::World& world, engine::GameObject& panel, GameRestartBar& bar,
                                     const std::string& text, engine::Vec3 at, engine::Color color,
                                     engine::Vec3 size) {
    // The handler holds a Ref, tested at each press, instead of the bare reference, because the
    // button keeps the handler long after this call returns.
    const engine::Ref<GameRestartBar> target(&bar);
    return AddPanelButton(
        world, panel, "Restart", at, text,
        [target] {
            if (target) target->GameReset();
        },
        color, size);
}

engine::GameObject& AddDailyButton(engine::World& world, engine::GameObject& panel, GameRestartBar& bar,
                                   const std::string& text, engine::Vec3 at, engine::Color color,
                                   engine::Vec3 size) {
    const engine::Ref<GameRestartBar> target(&bar);
    return AddPanelButton(
        world, panel, "DailyGame", at, text,
        [target] {
            if (target) target->StartDailyGame();
        },
        color, size);
}

void MarkDestructive(engine::GameObject& button) {
    auto& look = *button.GetComponent<engine::Sprite>();
    look.textColor = kPaper;
    look.outline = kDestructiveRim;
    look.outlineWidth = 0.03f;
}

engine::Sprite& AddFigure(engine::World& world, engine::GameObject& panel, const std::string& label, float y,
                          const FigureRow& row) {
    // Labels are placed by their centre, so the edges become a width and a midpoint. The default
    // row gives a name 2.0 wide centred at -1.05, then a 0.05 gap and a value box from 0.0 to
    // 1.35.
    const float nameWidth = row.nameRight - row.left;
    auto& name = *MakeLabel(world, "FigureName", &panel, {row.left + nameWidth * 0.5f, y, 0.0f},
                            {nameWidth, kRowHeight, 0.0f}, label, row.textSize, kPaper)
                      .GetComponent<engine::Sprite>();
    name.textAlign = engine::Sprite::Align::Left;
    name.fitText = true;
    auto& value = AddRightText(world, panel, "FigureValue", row.nameRight + 0.05f, row.valueRight, y,
                               row.textSize + 0.02f);
    value.boldText = true;
    return value;
}

engine::Sprite& AddRightText(engine::World& world, engine::GameObject& panel, const char* name, float left,
                             float right, float y, float textSize, engine::Color color) {
    auto& text = *MakeLabel(world, name, &panel, {(left + right) * 0.5f, y, 0.0f},
                            {right - left, kRowHeight, 0.0f}, "", textSize, color)
                      .GetComponent<engine::Sprite>();
    text.textAlign = engine::Sprite::Align::Right;
    text.fitText = true;
    return text;
}

}  // namespace epochs::ui
