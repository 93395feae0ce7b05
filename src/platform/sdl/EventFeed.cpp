// SPDX-License-Identifier: MIT
#include "platform/sdl/EventFeed.hpp"

#include <string>

#include "engine/World.hpp"

namespace epochs::sdl {

namespace {

// The view works in drawable pixels, so points are scaled first: at 2 pixels a point, x 100
// becomes pixel 200.
engine::Vec3 FromPoints(const OutputGeometry& output, Sint32 x, Sint32 y) {
    return output.view.ToWorld(static_cast<float>(x) * output.pixelsPerPointX,
                               static_cast<float>(y) * output.pixelsPerPointY);
}

// Touch positions come as fractions of the window.
engine::Vec3 FromFraction(const OutputGeometry& output, float x, float y) {
    // Fractions need no points-to-pixels scale: 0.5 across a drawable 1600 wide is pixel 800.
    return output.view.ToWorld(x * static_cast<float>(output.width), y * static_cast<float>(output.height));
}

// The key names the game and the driver's scripts use.
std::optional<std::string> KeyName(SDL_Keycode key) {
    // SDL's letter codes are consecutive and lowercase, so the distance from SDLK_a picks the
    // capital: SDLK_c gives "C".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key == SDLK_KP_PLUS) return std::string("KP_PLUS");
    switch (key) {
        case SDLK_UP:
            return std::string("UP");
        case SDLK_DOWN:
            return std::string("DOWN");
        case SDLK_LEFT:
            return std::string("LEFT");
        case SDLK_RIGHT:
            return std::string("RIGHT");
        case SDLK_SPACE:
            return std::string("SPACE");
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return std::string("RETURN");
        case SDLK_TAB:
            return std::string("TAB");
        case SDLK_PAGEUP:
            return std::string("PAGEUP");
        case SDLK_PAGEDOWN:
            return std::string("PAGEDOWN");
        // Held with Tab, it moves the focus backwards.
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
            return std::string("SHIFT");
        default:
            break;
    }
    // A phone's back key means what Escape means on a keyboard.
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return std::string("ESCAPE");
    // A key without a name is not fed to the game at all.
    return std::nullopt;
}

// The letters and the keypad's plus are the developer's shortcuts: a player's window leaves them out.
bool IsDeveloperKey(SDL_Keycode key) {
    return (key >= SDLK_a && key <= SDLK_z) || key == SDLK_KP_PLUS;
}

}  // namespace

bool TogglesFullscreen(const SDL_Event& event) {
    // Repeats are ignored, or holding the keys down would flip the window back and forth.
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return false;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_F11) return true;
    return (key == SDLK_RETURN || key == SDLK_KP_ENTER) && (event.key.keysym.mod & KMOD_ALT) != 0;
}

// Controllers see each event first, and what they take goes no further. Only SDL_QUIT returns
// false; an event nobody uses still returns true.
bool EventFeed::Handle(const SDL_Event& event, engine::World& world, const OutputGeometry& output) {
    engine::Input& input = world.input();
    if (gamepads_.Handle(event, input)) return true;
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world.SetFocus(false);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world.SetFocus(true);
            // While a finger drives the pointer, a mouse leaving the window must not take the
            // pointer away from it.
            if (event.window.event == SDL_WINDOWEVENT_LEAVE && !finger_)
                input.SetPointerDevice(engine::PointerDevice::None);
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            world.SetFocus(false);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            world.SetFocus(true);
            break;
        // SDL also reports a finger as a mouse; those copies are left out, the finger itself counts.
        case SDL_MOUSEBUTTONDOWN:
            // The mouse is ignored for as long as a finger is down, so the two never press the one
            // pointer together.
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !finger_) {
                input.SetPointerDevice(engine::PointerDevice::Mouse);
                input.PressPointer(FromPoints(output, event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID && !finger_) {
                input.SetPointerDevice(engine::PointerDevice::Mouse);
                input.MovePointer(FromPoints(output, event.motion.x, event.motion.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT &&
                !finger_) {
                input.ReleasePointer();
            }
            break;
        case SDL_FINGERDOWN:
            // Only a finger that finds the pointer free takes it over; later fingers, or one that
            // lands while the mouse button is held, are passed over. The id is kept until that
            // same finger lifts.
            if (!finger_ && !input.pointerHeld()) {
                finger_ = event.tfinger.fingerId;
                input.SetPointerDevice(engine::PointerDevice::Touch);
                input.PressPointer(FromFraction(output, event.tfinger.x, event.tfinger.y));
            }
            break;
        case SDL_FINGERMOTION:
            // An empty finger_ equals no id, so this also drops the movements of fingers that were
            // never taken.
            if (finger_ == event.tfinger.fingerId)
                input.MovePointer(FromFraction(output, event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            if (finger_ == event.tfinger.fingerId) {
                // The pointer moves to the lifting point before it is released, so the release
                // counts where the finger left the screen and not at its last reported motion.
                input.MovePointer(FromFraction(output, event.tfinger.x, event.tfinger.y));
                input.ReleasePointer();
                // Frees the pointer for the mouse or the next finger; without it both would stay
                // shut out.
                finger_.reset();
            }
            break;
        case SDL_KEYDOWN:
            if (!developerKeys_ && IsDeveloperKey(event.key.keysym.sym)) break;
            // A held key counts as one press, however many repeats the system sends.
            if (event.key.repeat == 0) {
                if (const auto name = KeyName(event.key.keysym.sym)) input.PressKey(*name);
            }
            break;
        case SDL_KEYUP:
            // The same test as for the press, so a key whose press was left out does not send a
            // lone release.
            if (!developerKeys_ && IsDeveloperKey(event.key.keysym.sym)) break;
            if (const auto name = KeyName(event.key.keysym.sym)) input.ReleaseKey(*name);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace epochs::sdl
