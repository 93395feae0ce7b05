// SPDX-License-Identifier: MIT
#pragma once

#include <array>

#include "engine/Drawing.hpp"
#include "engine/World.hpp"

namespace epochs {

// One of the start screen's medals: a picture on a disc of its colour.
struct Medal {
    const char* icon;
    engine::Color color;
};

// The ages of the game in a row of medals: a field, a gear, a temple, a rocket. The app's own icon is
// the temple's medal.
inline constexpr std::array<Medal, 4> kAgeMedals{{{"food", {88, 185, 71, 255}},
                                                  {"industry", {232, 145, 58, 255}},
                                                  {"wonders", {126, 87, 194, 255}},
                                                  {"rocketCard", {34, 48, 92, 255}}}};
inline constexpr const Medal& kAppMedal = kAgeMedals[2];
// A medal's side and rim in world units, and its picture's side as a share of the medal.
inline constexpr float kMedalSide = 0.72f;
inline constexpr float kMedalRim = 0.04f;
inline constexpr float kMedalPicture = 0.66f;

// What the start-up scene shows while the game scene waits to load: the game's name over a picture of
// its ages, and a quiet mark that says the game is loading.
void BuildStartScreen(engine::World& world);

}  // namespace epochs
