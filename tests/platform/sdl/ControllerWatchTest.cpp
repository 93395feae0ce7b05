// SPDX-License-Identifier: MIT
#include "platform/sdl/ControllerWatch.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace epochs::sdl {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// Which of `frames` frames at 60 a second, counted from `first`, the watch looks on.
std::vector<int> LookingFrames(ControllerWatch& watch, int frames, bool anyOpen, int first = 0) {
    std::vector<int> looked;
    for (int frame = first; frame < first + frames; ++frame) {
        if (watch.Due(frame * kFrame, anyOpen)) looked.push_back(frame);
    }
    return looked;
}

TEST(ControllerWatchTest, WithoutAControllerItLooksAtOnceAndThenFourTimesASecond) {
    ControllerWatch watch;
    EXPECT_EQ(LookingFrames(watch, 61, false), (std::vector<int>{0, 15, 30, 45, 60}));
}

TEST(ControllerWatchTest, WhileAControllerIsOpenSdlReadsItAndTheLoopDoesNotLook) {
    ControllerWatch watch;
    EXPECT_EQ(LookingFrames(watch, 5, true), (std::vector<int>{}));
}

TEST(ControllerWatchTest, OnceTheControllerGoesItLooksAtOnceAndThenFourTimesASecond) {
    ControllerWatch watch;
    LookingFrames(watch, 10, false);
    LookingFrames(watch, 10, true, 10);
    EXPECT_EQ(LookingFrames(watch, 31, false, 20), (std::vector<int>{20, 35, 50}));
}

TEST(ControllerWatchTest, ALongRestIsFollowedByALookAtOnce) {
    ControllerWatch watch;
    EXPECT_TRUE(watch.Due(0.0, false));
    EXPECT_TRUE(watch.Due(3600.0, false));
    EXPECT_FALSE(watch.Due(3600.0 + kFrame, false));
}

}  // namespace
}  // namespace epochs::sdl
