// SPDX-License-Identifier: MIT
#include "platform/sdl/EventFeed.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/World.hpp"

namespace epochs::sdl {
namespace {

class EventFeedTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A high-DPI window of 540 × 960 points whose drawable has twice as many pixels each way.
        output.width = 1080;
        output.height = 1920;
        output.pixelsPerPointX = 2.0f;
        output.pixelsPerPointY = 2.0f;
        output.view = drawing::View::Fit(output.width, output.height);
        connection = engine::ScopedConnection(
            world.focusChanged,
            world.focusChanged.Subscribe([this](bool focused) { focus.push_back(focused); }));
    }

    bool Feed(SDL_Event event) { return feed.Handle(event, world, output); }

    // SDL_Event is a union, so either the motion or the button member is filled in to suit the
    // type. Passing SDL_TOUCH_MOUSEID as which marks a mouse event that SDL made from a touch.
    static SDL_Event Mouse(Uint32 type, Sint32 x, Sint32 y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
        }
        return e;
    }
    // Here x and y run from 0 to 1 across the window, so the points-to-pixels scale has no part in
    // them.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }
    static SDL_Event Window(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }
    static SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat;
        return e;
    }

    engine::World world;
    OutputGeometry output;
    EventFeed feed{true};
    std::vector<bool> focus;
    engine::ScopedConnection connection;
};

TEST_F(EventFeedTest, TheMouseInWindowPointsDrivesThePointerInWorldUnits) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));  // the middle of the window
    EXPECT_TRUE(world.input().pointerHeld());
    EXPECT_NEAR(world.input().pointerPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(world.input().pointerPosition().y, 0.0f, 1e-4f);
    // Window y grows downwards and world y upwards, so taking 75 points off y must raise the
    // pointer.
    Feed(Mouse(SDL_MOUSEMOTION, 270 + 75, 480 - 75));  // 150 pixels, 0.75 units, right and up
    EXPECT_NEAR(world.input().pointerPosition().x, 0.75f, 1e-4f);
    EXPECT_NEAR(world.input().pointerPosition().y, 0.75f, 1e-4f);
    Feed(Mouse(SDL_MOUSEBUTTONUP, 345, 405));
    EXPECT_FALSE(world.input().pointerHeld());
    EXPECT_TRUE(world.input().pointerReleasedThisFrame());
}

TEST_F(EventFeedTest, TheFirstFingerDrivesThePointerAndOthersAndTheirMouseCopiesAreLeftOut) {
    Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    EXPECT_TRUE(world.input().pointerHeld());
    // This copy and finger 8 both lie in the window's corner. Following either would pull the
    // pointer from x = 0 to about -2.7, as 540 pixels at 200 to the unit.
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID));
    Feed(Finger(SDL_FINGERDOWN, 8, 0.0f, 0.0f));
    Feed(Finger(SDL_FINGERMOTION, 8, 0.1f, 0.1f));
    EXPECT_NEAR(world.input().pointerPosition().x, 0.0f, 1e-4f);
    Feed(Finger(SDL_FINGERMOTION, 7, 0.5f + 150.0f / 1080.0f, 0.5f));
    EXPECT_NEAR(world.input().pointerPosition().x, 0.75f, 1e-4f);
    // Lifting a finger that does not drive the pointer must not release it; that takes the lift of
    // finger 7.
    Feed(Finger(SDL_FINGERUP, 8, 0.1f, 0.1f));
    EXPECT_TRUE(world.input().pointerHeld());
    Feed(Mouse(SDL_MOUSEBUTTONUP, 0, 0, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(world.input().pointerHeld());
    Feed(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    EXPECT_FALSE(world.input().pointerHeld());
    // Once it is lifted, another finger may take over.
    Feed(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f));
    EXPECT_TRUE(world.input().pointerHeld());
}

TEST_F(EventFeedTest, LosingFocusGoingToTheBackgroundAndQuittingAreReported) {
    EXPECT_TRUE(Feed(Window(SDL_WINDOWEVENT_FOCUS_LOST)));
    EXPECT_TRUE(Feed(Window(SDL_WINDOWEVENT_FOCUS_GAINED)));
    SDL_Event background{};
    background.type = SDL_APP_WILLENTERBACKGROUND;
    EXPECT_TRUE(Feed(background));
    // The last false comes from the background event, which goes out through the same signal as
    // lost focus.
    EXPECT_EQ(focus, (std::vector<bool>{false, true, false}));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Handle answers false to a quit, unlike the window and background events above.
    EXPECT_FALSE(Feed(quit));
}

TEST_F(EventFeedTest, LettersAndTheKeypadPlusAreKeysByName) {
    Feed(Key(SDL_KEYDOWN, SDLK_f));
    Feed(Key(SDL_KEYDOWN, SDLK_KP_PLUS));
    Feed(Key(SDL_KEYDOWN, SDLK_1));
    EXPECT_TRUE(world.input().KeyDown("F"));
    EXPECT_TRUE(world.input().KeyHeld("KP_PLUS"));
    // Ending the frame clears the new press but leaves the key held. Without this step
    // KeyDown("F") would still be true from the first event, whatever the repeat did.
    world.input().EndFrame();
    Feed(Key(SDL_KEYDOWN, SDLK_f, 1));  // held down: repeats are not new presses
    EXPECT_FALSE(world.input().KeyDown("F"));
    Feed(Key(SDL_KEYUP, SDLK_f));
    EXPECT_FALSE(world.input().KeyHeld("F"));
    EXPECT_TRUE(world.input().KeyHeld("KP_PLUS"));
}

TEST_F(EventFeedTest, APlayersWindowTakesNoShortcutKeys) {
    // A feed made with false lets shortcut keys count neither as pressed nor as held, while Escape
    // still gets through.
    EventFeed player(false);
    for (const SDL_Keycode key : {SDLK_f, SDLK_t, SDLK_l, SDLK_s, SDLK_b, SDLK_n, SDLK_KP_PLUS}) {
        player.Handle(Key(SDL_KEYDOWN, key), world, output);
    }
    for (const char* name : {"F", "T", "L", "S", "B", "N", "KP_PLUS"}) {
        EXPECT_FALSE(world.input().KeyDown(name)) << name;
        EXPECT_FALSE(world.input().KeyHeld(name)) << name;
    }
    player.Handle(Key(SDL_KEYDOWN, SDLK_ESCAPE), world, output);
    EXPECT_TRUE(world.input().KeyDown("ESCAPE")) << "backing out is the player's";
}

TEST_F(EventFeedTest, TheMouseLeavingTheWindowTakesThePointerAwayUntilItComesBack) {
    Feed(Mouse(SDL_MOUSEMOTION, 270, 480));
    EXPECT_EQ(world.input().pointerDevice(), engine::PointerDevice::Mouse);
    Feed(Window(SDL_WINDOWEVENT_LEAVE));
    EXPECT_EQ(world.input().pointerDevice(), engine::PointerDevice::None);
    Feed(Window(SDL_WINDOWEVENT_ENTER));
    EXPECT_EQ(world.input().pointerDevice(), engine::PointerDevice::None) << "not before it moves";
    Feed(Mouse(SDL_MOUSEMOTION, 280, 480));
    EXPECT_EQ(world.input().pointerDevice(), engine::PointerDevice::Mouse);
    // A finger on the screen is no mouse that left.
    Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Feed(Window(SDL_WINDOWEVENT_LEAVE));
    EXPECT_EQ(world.input().pointerDevice(), engine::PointerDevice::Touch);
}

TEST(FullscreenKeysTest, F11AndAltEnterToggleAndNothingElseDoes) {
    struct Case {
        Uint32 type;
        SDL_Keycode key;
        Uint16 mod;
        Uint8 repeat;
        bool toggles;
    };
    const Case cases[] = {
        {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 0, true},
        {SDL_KEYDOWN, SDLK_F11, KMOD_NONE, 1, false},  // held: one switch, not a flicker
        {SDL_KEYUP, SDLK_F11, KMOD_NONE, 0, false},
        {SDL_KEYDOWN, SDLK_RETURN, KMOD_LALT, 0, true},
        {SDL_KEYDOWN, SDLK_RETURN, KMOD_RALT, 0, true},
        {SDL_KEYDOWN, SDLK_KP_ENTER, KMOD_LALT, 0, true},
        {SDL_KEYDOWN, SDLK_RETURN, KMOD_NONE, 0, false},
        {SDL_KEYDOWN, SDLK_RETURN, KMOD_LCTRL, 0, false},
        {SDL_KEYDOWN, SDLK_F10, KMOD_NONE, 0, false},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = c.type;
        e.key.keysym.sym = c.key;
        e.key.keysym.mod = c.mod;
        e.key.repeat = c.repeat;
        EXPECT_EQ(TogglesFullscreen(e), c.toggles) << SDL_GetKeyName(c.key) << " mod " << c.mod;
    }
}

}  // namespace
}  // namespace epochs::sdl
