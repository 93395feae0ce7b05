// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/drawing/View.hpp"
#include "platform/sdl/GamepadFeed.hpp"

namespace engine {
class World;
}

namespace epochs::sdl {

// Where the window's pixels lie: its drawable size and how many of those pixels make one of the
// points in which the mouse is reported (more than 1 on high-DPI screens).
struct OutputGeometry {
    drawing::View view;
    int width = 0;
    int height = 0;
    float pixelsPerPointX = 1.0f;
    float pixelsPerPointY = 1.0f;
};

// F11, and Alt with Enter, switch between the window and the whole screen, as in most desktop games.
bool TogglesFullscreen(const SDL_Event& event);

// Turns SDL's events into the world's input and focus: the left mouse button and the first finger on
// a touch screen both drive the one pointer; letters, digits, arrows, Space, Return, Tab and the keypad's
// plus are keys by name; focus loss, going to the background and closing all count as losing focus. A
// mouse that leaves the window leaves no pointer behind: the game's own pointer hides until the mouse
// comes back.
class EventFeed {
  public:
    // Without `developerKeys` the developer's shortcut keys are not fed; the back key always is.
    explicit EventFeed(bool developerKeys) : developerKeys_(developerKeys) {}

    // Returns false when the app should quit.
    bool Handle(const SDL_Event& event, engine::World& world, const OutputGeometry& output);
    bool anyControllerOpen() const { return gamepads_.anyOpen(); }

  private:
    bool developerKeys_;
    std::optional<SDL_FingerID> finger_;
    GamepadFeed gamepads_;
};

}  // namespace epochs::sdl
