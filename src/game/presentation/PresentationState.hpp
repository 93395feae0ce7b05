// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/World.hpp"
#include "game/language/Language.hpp"

namespace epochs {

// What the presentation shows now, copied out for readers outside the scene (the dumps, tools and
// tests): the screen's shake and damage tint, the settings as the player set them, and the keyboard's
// cursor and focus.
struct PresentationState {
    float cameraX = 0.0f;  // the view's offset from its rest
    float cameraY = 0.0f;
    float tint = 0.0f;  // the damage tint's alpha as drawn now, 0 when off

    bool settingsOpen = false;
    bool sound = false;
    bool vibration = false;
    Language language = Language::en;
    bool colorBlind = false;
    bool reducedMotion = false;
    bool largeText = false;

    int cursorX = 0;
    int cursorY = 0;
    bool holding = false;
    std::string focus;  // "" when nothing has the keyboard's focus
};

PresentationState ReadPresentationState(const engine::World& world);

}  // namespace epochs
