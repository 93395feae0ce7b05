// SPDX-License-Identifier: MIT
#include "platform/sdl/GamepadFeed.hpp"

#include <gtest/gtest.h>

#include "engine/Input.hpp"
#include "engine/World.hpp"
#include "platform/sdl/EventFeed.hpp"

namespace epochs::sdl {
namespace {

SDL_Event Button(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.which = 7;
    e.cbutton.button = button;
    return e;
}

SDL_Event Stick(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = 7;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST(GamepadFeedTest, ButtonsAreTheKeysOfPlay) {
    const struct {
        Uint8 button;
        const char* key;
    } cases[] = {{SDL_CONTROLLER_BUTTON_DPAD_UP, "UP"},
                 {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "DOWN"},
                 {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "LEFT"},
                 {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, "RIGHT"},
                 {SDL_CONTROLLER_BUTTON_A, "SPACE"},
                 {SDL_CONTROLLER_BUTTON_B, "ESCAPE"},
                 {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "PAGEUP"},
                 {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "PAGEDOWN"},
                 {SDL_CONTROLLER_BUTTON_BACK, "TAB"}};
    for (const auto& c : cases) {
        GamepadFeed feed;
        engine::Input input;
        EXPECT_TRUE(feed.Handle(Button(SDL_CONTROLLERBUTTONDOWN, c.button), input));
        EXPECT_TRUE(input.KeyDown(c.key)) << c.key;
        EXPECT_TRUE(feed.Handle(Button(SDL_CONTROLLERBUTTONUP, c.button), input));
        EXPECT_FALSE(input.KeyHeld(c.key)) << c.key;
    }
}

TEST(GamepadFeedTest, TheStickHoldsAnArrowUntilItComesBackAndDoesNotChatterAtTheEdge) {
    GamepadFeed feed;
    engine::Input input;
    feed.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTX, 10000), input);
    EXPECT_FALSE(input.KeyHeld("RIGHT")) << "a little push is no move";
    feed.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTX, 25000), input);
    EXPECT_TRUE(input.KeyDown("RIGHT"));
    input.EndFrame();
    feed.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTX, 15000), input);
    EXPECT_TRUE(input.KeyHeld("RIGHT")) << "easing off a little still holds it";
    EXPECT_FALSE(input.KeyDown("RIGHT")) << "and is no second press";
    feed.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTX, -30000), input);
    EXPECT_FALSE(input.KeyHeld("RIGHT"));
    EXPECT_TRUE(input.KeyDown("LEFT"));
    feed.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTY, 32767), input);
    EXPECT_TRUE(input.KeyDown("DOWN"));
    // Pulled out while pushed: nothing stays held down.
    SDL_Event gone{};
    gone.type = SDL_CONTROLLERDEVICEREMOVED;
    gone.cdevice.which = 7;
    EXPECT_TRUE(feed.Handle(gone, input));
    EXPECT_FALSE(input.KeyHeld("LEFT"));
    EXPECT_FALSE(input.KeyHeld("DOWN"));
}

TEST(GamepadFeedTest, OtherEventsAreLeftToTheWindow) {
    GamepadFeed feed;
    engine::Input input;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    EXPECT_FALSE(feed.Handle(key, input));
}

TEST(GamepadFeedTest, APlayersWindowTakesTheKeysOfPlay) {
    engine::World world;
    OutputGeometry output;
    output.width = 540;
    output.height = 960;
    output.view = drawing::View::Fit(output.width, output.height);
    EventFeed player(false);
    const struct {
        SDL_Keycode key;
        const char* name;
    } cases[] = {{SDLK_UP, "UP"},
                 {SDLK_DOWN, "DOWN"},
                 {SDLK_LEFT, "LEFT"},
                 {SDLK_RIGHT, "RIGHT"},
                 {SDLK_SPACE, "SPACE"},
                 {SDLK_RETURN, "RETURN"},
                 {SDLK_KP_ENTER, "RETURN"},
                 {SDLK_TAB, "TAB"},
                 {SDLK_PAGEUP, "PAGEUP"},
                 {SDLK_PAGEDOWN, "PAGEDOWN"},
                 {SDLK_1, "1"},
                 {SDLK_9, "9"}};
    for (const auto& c : cases) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = c.key;
        player.Handle(e, world, output);
        EXPECT_TRUE(world.input().KeyDown(c.name)) << c.name;
    }
}

}  // namespace
}  // namespace epochs::sdl
