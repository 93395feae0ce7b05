// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <limits>

#include "engine/FrameAdvance.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr float kLongestStep = 0.1f;
constexpr double kNever = std::numeric_limits<double>::infinity();

class Pinger : public Component {
  public:
    int pings = 0;
    void Ping() { ++pings; }
};

class Busy : public Component {
  public:
    void Update() override {}
};

// A world one frame in, with a call due half a game second later.
struct Fixture {
    World world;
    Pinger& pinger = world.CreateObject("pinger").AddComponent<Pinger>();
    Fixture() {
        world.Step(static_cast<float>(kFrame));
        pinger.Invoke(&Pinger::Ping, 0.5f);
    }
};

TEST(FrameAdvance, ALoopSleepsUntilTheNextTimedEventInWallSeconds) {
    const struct {
        const char* name;
        float timeScale;
        bool busy;
        double sleep;
    } cases[] = {
        {"a call due at full speed", 1.0f, false, 0.5},
        {"at half speed it comes twice as late", 0.5f, false, 1.0},
        {"a frozen clock brings nothing due", 0.0f, false, kNever},
        {"something moving wants the next frame", 1.0f, true, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        f.world.setTimeScale(c.timeScale);
        if (c.busy) f.pinger.gameObject().AddComponent<Busy>();
        if (c.sleep == kNever) {
            EXPECT_EQ(SecondsUntilDue(f.world), kNever);
        } else {
            EXPECT_NEAR(SecondsUntilDue(f.world), c.sleep, 1e-6);
        }
    }
}

TEST(FrameAdvance, TimeSleptOnAStillBoardPassesWholeAndStopsAtWhatIsDue) {
    Fixture f;
    // Woken just after the call is due: the still frames before it only move the clock, and the frame
    // with the call is stepped.
    AdvanceFrame(f.world, 0.5 + kFrame, kFrame, kLongestStep);
    EXPECT_EQ(f.pinger.pings, 1);
    EXPECT_NEAR(f.world.time(), kFrame + 0.5 + kFrame, 1e-4);
    // Nothing more is due: an hour asleep passes in whole, and nothing happens in it.
    const double before = f.world.time();
    AdvanceFrame(f.world, 3600.0, kFrame, kLongestStep);
    EXPECT_NEAR(f.world.time(), before + 3600.0, 1e-2);
    EXPECT_EQ(SecondsUntilDue(f.world), kNever);
}

TEST(FrameAdvance, AFrameWithWorkTakesAtMostTheLongestStep) {
    Fixture f;
    f.pinger.gameObject().AddComponent<Busy>();
    const double before = f.world.time();
    AdvanceFrame(f.world, 2.0, kFrame, kLongestStep);
    EXPECT_NEAR(f.world.time(), before + kLongestStep, 1e-6);
    EXPECT_EQ(f.pinger.pings, 0);
}

}  // namespace
}  // namespace engine
