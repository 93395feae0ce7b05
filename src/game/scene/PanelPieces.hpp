// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <string>

#include "engine/Drawing.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/World.hpp"
#include "game/economy/GameRestartBar.hpp"
#include "game/scene/UiPieces.hpp"

namespace epochs::ui {

inline constexpr int kPanelSorting = 40;
inline constexpr engine::Vec3 kPanelButtonSize{1.8f, 0.64f, 0.0f};
// The two buttons of a tall panel, side by side: wider, for the longer words of its choices.
inline constexpr engine::Vec3 kWideButtonSize{2.0f, 0.64f, 0.0f};
inline constexpr engine::Color kDestructive{196, 58, 52, 255};
inline constexpr engine::Color kDestructiveRim{132, 30, 28, 255};

// The small cards of a panel's best levels, and their level badges in the small card's own units: the
// cards are small, their levels' letters not (as large as a phone's smallest, in a badge that holds two
// digits).
inline constexpr float kBestCardScale = 0.7f;
inline constexpr float kBestBadgeSide = 0.42f;
inline constexpr float kBestLevelTextSize = 0.26f;

// A panel over the board, hidden until its moment, whose restart bar holds the board while it shows and
// whose scrim keeps every press off the board. Its message is its title, under a medal that says at a
// glance what happened. The title's box, `titleHeight` high under the medal, holds as many lines as a
// language's message wraps into at `titleSize`, larger text included.
engine::GameObject& MakePanel(engine::World& world, const char* name, const std::string& message,
                              engine::Vec3 size, const char* emblem, engine::Color emblemColor,
                              GameRestartBar*& bar, float titleHeight = 1.1f, float titleSize = 0.36f);
// A button of a panel, above the scrim that catches every other press.
engine::GameObject& AddPanelButton(engine::World& world, engine::GameObject& panel, const char* name,
                                   engine::Vec3 at, const std::string& text, std::function<void()> onClick,
                                   engine::Color color = kButton, engine::Vec3 size = kPanelButtonSize);
// The panel's button that gives up the game for a new one, or for today's daily game.
engine::GameObject& AddRestartButton(engine::World& world, engine::GameObject& panel, GameRestartBar& bar,
                                     const std::string& text, engine::Vec3 at, engine::Color color = kButton,
                                     engine::Vec3 size = kPanelButtonSize);
engine::GameObject& AddDailyButton(engine::World& world, engine::GameObject& panel, GameRestartBar& bar,
                                   const std::string& text, engine::Vec3 at, engine::Color color = kButton,
                                   engine::Vec3 size = kPanelButtonSize);
// Gives a panel button made in kDestructive light letters and a dark rim: the choice that loses a game
// in play.
void MarkDestructive(engine::GameObject& button);

// A row of figures: a name at the left of `left` to `right`, and the value at its right, each shrinking
// to stay in its own box. Returns the value's text.
struct FigureRow {
    float left = -2.05f;
    float nameRight = -0.05f;
    float valueRight = 1.35f;
    float textSize = 0.2f;
};
engine::Sprite& AddFigure(engine::World& world, engine::GameObject& panel, const std::string& label, float y,
                          const FigureRow& row = {});
// A small right-aligned text from `left` to `right` on the row at `y`.
engine::Sprite& AddRightText(engine::World& world, engine::GameObject& panel, const char* name, float left,
                             float right, float y, float textSize, engine::Color color = kPaper);

}  // namespace epochs::ui
