// SPDX-License-Identifier: MIT
#include "platform/sdl/GamepadFeed.hpp"

#include <optional>

#include "engine/Input.hpp"

namespace epochs::sdl {

namespace {

// A stick pushed past this much of its travel holds an arrow down; it lets go below the lower mark,
// so a thumb resting near the edge does not chatter.
constexpr Sint16 kPushed = 20000;
constexpr Sint16 kLetGo = 12000;

// Gives the name of the key a button stands for, or nothing for a button outside this table, which
// Handle then swallows without touching the input.
std::optional<std::string> ButtonKey(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "UP";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "DOWN";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "LEFT";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "RIGHT";
        case SDL_CONTROLLER_BUTTON_A:
            return "SPACE";
        case SDL_CONTROLLER_BUTTON_B:
            return "ESCAPE";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "PAGEUP";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "PAGEDOWN";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "TAB";
        default:
            return std::nullopt;
    }
}

// Decides which arrow an axis holds from the one it held before, which is what makes the two marks
// work. At 15000 a stick already holding 1 keeps it, while a centred one stays at 0. A swing
// straight to -25000 fails the same-side test and turns 1 into -1 without passing through 0.
int Direction(int held, Sint16 value) {
    // Widened to int first, because the lowest Sint16, -32768, has no positive counterpart in that
    // type.
    const int magnitude = value < 0 ? -static_cast<int>(value) : value;
    if (held != 0 && magnitude >= kLetGo && (value < 0) == (held < 0)) return held;
    if (magnitude >= kPushed) return value < 0 ? -1 : 1;
    return 0;
}

// Moves one axis's arrow from what it held to what it holds now.
void Hold(int before, int now, const char* negative, const char* positive, engine::Input& input) {
    if (before == now) return;
    // The old arrow is released before the new one is pressed, so a stick thrown from one side to
    // the other never has both down. Going from -1 to 1 on the horizontal axis releases LEFT, then
    // presses RIGHT.
    if (before != 0) input.ReleaseKey(before < 0 ? negative : positive);
    if (now != 0) input.PressKey(now < 0 ? negative : positive);
}

}  // namespace

GamepadFeed::~GamepadFeed() {
    for (const auto& [id, controller] : open_) SDL_GameControllerClose(controller);
}

void GamepadFeed::Axis(SDL_JoystickID which, SDL_GameControllerAxis axis, Sint16 value,
                       engine::Input& input) {
    // A controller's first axis event creates its entry here with both axes at 0, so nothing
    // counts as held yet.
    Stick& stick = sticks_[which];
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) {
        const int now = Direction(stick.x, value);
        Hold(stick.x, now, "LEFT", "RIGHT", input);
        stick.x = now;
    } else if (axis == SDL_CONTROLLER_AXIS_LEFTY) {
        const int now = Direction(stick.y, value);
        // SDL's vertical axis grows downwards, so the negative side is UP.
        Hold(stick.y, now, "UP", "DOWN", input);
        stick.y = now;
    }
}

bool GamepadFeed::Handle(const SDL_Event& event, engine::Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // The event carries the device's index; everything after it names the instance.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                // Opening a controller that is already open returns the same one with its
                // reference count raised. When the id is already in the map, this close gives back
                // the extra reference and leaves the first in place.
                if (!open_.emplace(id, controller).second) SDL_GameControllerClose(controller);
            }
            return true;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = open_.find(event.cdevice.which);
            if (it != open_.end()) {
                SDL_GameControllerClose(it->second);
                open_.erase(it);
            }
            // Whatever the stick held lets go with the controller.
            Axis(event.cdevice.which, SDL_CONTROLLER_AXIS_LEFTX, 0, input);
            Axis(event.cdevice.which, SDL_CONTROLLER_AXIS_LEFTY, 0, input);
            // Erased only after both calls above: Axis looks its entry up with operator[] and
            // would create it again.
            sticks_.erase(event.cdevice.which);
            return true;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const auto key = ButtonKey(event.cbutton.button)) {
                if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                    input.PressKey(*key);
                } else {
                    input.ReleaseKey(*key);
                }
            }
            return true;
        case SDL_CONTROLLERAXISMOTION:
            Axis(event.caxis.which, static_cast<SDL_GameControllerAxis>(event.caxis.axis), event.caxis.value,
                 input);
            return true;
        default:
            return false;
    }
}

}  // namespace epochs::sdl
