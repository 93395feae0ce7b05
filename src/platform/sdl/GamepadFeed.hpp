// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <map>
#include <string>

namespace engine {
class Input;
}

namespace epochs::sdl {

// Turns game controllers (through SDL's mapping database) into the keys of play by keyboard: the
// D-pad and the left stick are the arrows, A is Space, B is Escape, the shoulder buttons are Page Up
// and Page Down, which step through the hand. Controllers plugged in or out while the game runs are
// opened and closed as they come and go.
class GamepadFeed {
  public:
    GamepadFeed() = default;
    GamepadFeed(const GamepadFeed&) = delete;
    GamepadFeed& operator=(const GamepadFeed&) = delete;
    ~GamepadFeed();

    // True when the event was a controller's, whether or not it meant a key.
    bool Handle(const SDL_Event& event, engine::Input& input);
    bool anyOpen() const { return !open_.empty(); }

  private:
    struct Stick {
        int x = 0;  // -1, 0 or 1: the arrow the stick holds down on that axis
        int y = 0;
    };

    void Axis(SDL_JoystickID which, SDL_GameControllerAxis axis, Sint16 value, engine::Input& input);

    std::map<SDL_JoystickID, SDL_GameController*> open_;
    std::map<SDL_JoystickID, Stick> sticks_;
};

}  // namespace epochs::sdl
