// SPDX-License-Identifier: MIT
#include "platform/sdl/FramePacer.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace epochs::sdl {
namespace {

constexpr double kFrame = FramePacer::kFrameTime;

TEST(FramePacer, HoldsSixtyFramesASecondTakingEachFramesWorkOffItsPause) {
    FramePacer pacer;
    double now = 10.0;
    double pause = pacer.Pause(now);
    EXPECT_NEAR(pause, kFrame, 1e-9);
    for (double work : {0.004, 0.010, 0.001}) {
        now += pause + work;
        pause = pacer.Pause(now);
        EXPECT_NEAR(pause, kFrame - work, 1e-9);
    }
}

TEST(FramePacer, ALateFrameIsNotCaughtUpWithAHurry) {
    FramePacer pacer;
    double now = 0.0;
    now += pacer.Pause(now);
    now += 0.1;  // a stall of six frames
    EXPECT_NEAR(pacer.Pause(now), 0.0, 1e-9);
    now += 0.002;
    // The schedule restarts from the late call. If the old deadlines still counted, this pause
    // would be zero too, until the lost frames were made up.
    EXPECT_NEAR(pacer.Pause(now), kFrame - 0.002, 1e-9);
}

// How long each frame takes from the end of one pause to the end of the next frame (work plus
// present), and the pause the pacer should then ask for, over many frames.
struct Display {
    const char* name;
    double frame;
    double pause;
};

TEST(FramePacer, CapsWheneverPresentsDoNotBlockAndAddsNothingWhenTheyWaitForSixtyHertz) {
    const Display displays[] = {
        {"vsync at 60 Hz", kFrame, 0.0},
        {"a slow 50 Hz display", 1.0 / 50.0, 0.0},
        {"software presents of 5 ms that never wait", 0.005, kFrame - 0.005},
        {"presents that return at once", 0.0005, kFrame - 0.0005},
        {"vsync at 144 Hz", 1.0 / 144.0, kFrame - 1.0 / 144.0},
    };
    for (const Display& display : displays) {
        SCOPED_TRACE(display.name);
        FramePacer pacer;
        double now = 0.0;
        // One pause is taken before the loop so that every pass starts at the end of a pause, as
        // the frame times in the table assume.
        now += pacer.Pause(now);
        for (int i = 0; i < 600; ++i) {
            now += display.frame;
            const double pause = pacer.Pause(now);
            // The tolerance is wider than elsewhere because rounding adds up in now over 600
            // frames. ASSERT stops at the first wrong frame.
            ASSERT_NEAR(pause, display.pause, 1e-6) << "frame " << i;
            now += pause;
        }
    }
}

TEST(FramePacer, HoldsTheRateTheGameAsksForAndSixtyForNoRate) {
    // For 30 the frame is 33.3 ms, so after 4 ms of work the pause is 29.3 ms. Zero and negative
    // rates fall back to kFrame.
    for (const auto& [asked, frame] :
         {std::pair{30, 1.0 / 30.0}, std::pair{0, kFrame}, std::pair{-5, kFrame}}) {
        FramePacer pacer;
        pacer.SetTargetFrameRate(asked);
        double now = 0.0;
        now += pacer.Pause(now);
        now += 0.004;
        EXPECT_NEAR(pacer.Pause(now), frame - 0.004, 1e-9) << asked;
    }
}

}  // namespace
}  // namespace epochs::sdl
