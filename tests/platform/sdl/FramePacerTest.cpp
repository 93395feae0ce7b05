#include "platform/sdl/FramePacer.hpp"

#include <gtest/gtest.h>

namespace epochs::sdl {
namespace {

constexpr double kFrame = FramePacer::kFrameTime;

TEST(FramePacer, WithoutVsyncHoldsSixtyFramesASecond) {
    FramePacer pacer(false);
    double now = 10.0;
    double pause = pacer.Pause(now, true);
    EXPECT_NEAR(pause, kFrame, 1e-9);
    // Each frame's work is taken off the next pause, so frames start a 60th of a second apart.
    for (double work : {0.004, 0.010, 0.001}) {
        now += pause + work;
        pause = pacer.Pause(now, true);
        EXPECT_NEAR(pause, kFrame - work, 1e-9);
    }
}

TEST(FramePacer, ALateFrameIsNotCaughtUpWithAHurry) {
    FramePacer pacer(false);
    double now = 0.0;
    now += pacer.Pause(now, true);
    now += 0.1;  // a stall of six frames
    EXPECT_NEAR(pacer.Pause(now, true), 0.0, 1e-9);
    now += 0.002;
    EXPECT_NEAR(pacer.Pause(now, true), kFrame - 0.002, 1e-9);
}

TEST(FramePacer, TrustsVsyncWhilePresentingWaits) {
    FramePacer pacer(true);
    double now = 0.0;
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(pacer.Pause(now, true), 0.0);
        now += kFrame;
    }
    EXPECT_FALSE(pacer.capping());
}

TEST(FramePacer, CapsWhenVsyncTurnsOutNotToWait) {
    FramePacer pacer(true);
    double now = 0.0;
    double slept = 0.0;
    for (int i = 0; i < 60; ++i) {
        slept = pacer.Pause(now, true);
        now += 0.001 + slept;
    }
    EXPECT_TRUE(pacer.capping());
    EXPECT_GT(slept, kFrame * 0.5);
}

// Nothing was presented, so nothing waited for the display: the loop must sleep instead of spinning.
TEST(FramePacer, AFrameWithNothingToPresentSleepsEvenWithVsync) {
    FramePacer pacer(true);
    double now = 1.0;
    EXPECT_EQ(pacer.Pause(now, true), 0.0);
    now += 0.002;
    const double pause = pacer.Pause(now, false);
    EXPECT_NEAR(pause, kFrame - 0.002, 1e-9);
    now += pause + 0.001;
    EXPECT_NEAR(pacer.Pause(now, false), kFrame - 0.001, 1e-9);
    for (int i = 0; i < 100; ++i) pacer.Pause(now += 0.001, false);
    EXPECT_FALSE(pacer.capping());
}

}  // namespace
}  // namespace epochs::sdl
