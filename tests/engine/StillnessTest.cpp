// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/World.hpp"

namespace engine {
namespace {

// Checks that a world can idle through frames in which nothing is due, and that idling leaves the
// same trace as stepping. Components push frame numbers into a vector owned by the test; the
// comparing tests run one scenario in two ways and require equal vectors. NextWake is checked
// alongside, as the time of the next thing that counts, or infinity. Scenarios are set up after
// one Step, so deadlines are measured from kFrame rather than zero.
constexpr float kFrame = 1.0f / 60.0f;
constexpr double kNever = std::numeric_limits<double>::infinity();

// Notes the frame of each thing that happens to it, in a journal that outlives it.
class Watcher : public Component {
  public:
    std::vector<std::int64_t>* seen = nullptr;
    void Ping() { seen->push_back(world().frame()); }
    void OnDestroy() override { Ping(); }
};

class Busy : public Component {
  public:
    void Update() override {}
};

// Shows a value, refreshing every 0.2 s as a counter on screen does; it notes the frames it ran in.
class Refresher : public Component {
  public:
    std::vector<std::int64_t>* ran = nullptr;
    int value = 0;
    int shown = 0;
    void Refresh() {
        ran->push_back(world().frame());
        shown = value;
        // Each run queues the next, so one direct call is enough to keep the refreshes going.
        Invoke(&Refresher::Refresh, 0.2f);
    }
    // Keeps a pending Refresh from counting as a reason to wake while it would only show the same
    // value again. Comparing the key leaves other calls on this component counting as usual.
    bool CallIsIdle(const InvokeKey& key) const override {
        return key == InvokeKey::Of(&Refresher::Refresh) && shown == value;
    }
};

Co WaitThenPing(float seconds, Watcher* watcher) {
    co_await Seconds{seconds};
    watcher->Ping();
}

Co WaitUntilNever() {
    co_await Until([] { return false; });
}

// A wake of 0 stands for "needs every frame", kNever for "nothing to wait for"; other values are
// absolute world times.
struct Case {
    const char* name;
    std::function<void(World&, Watcher&)> setUp;
    double wake;  // NextWake straight after setting up, at time 0
};

// Runs 120 frames, idling wherever the world allows it, and gives the frames the watcher saw things in.
std::vector<std::int64_t> RunFrames(const Case& c, bool idle) {
    // Declared before the world, so it is destroyed after it and the watcher's pointer stays valid
    // during teardown.
    std::vector<std::int64_t> seen;
    World world;
    Watcher& watcher = world.CreateObject("watcher").AddComponent<Watcher>();
    watcher.seen = &seen;
    world.Step(kFrame);
    c.setUp(world, watcher);
    for (int i = 0; i < 120; ++i) {
        // Idle advances one frame itself when it returns true, so Step runs only when it refuses.
        // Either way one pass is one frame.
        if (!idle || !world.Idle(kFrame)) world.Step(kFrame);
    }
    // The final frame number makes the comparison catch a lost or extra frame even when the
    // watcher saw nothing.
    seen.push_back(world.frame());
    return seen;
}

TEST(Stillness, AStillWorldWakesForWhatIsDueAndIdlingChangesNothing) {
    const Case cases[] = {
        {"nothing due", [](World&, Watcher&) {}, kNever},
        {"a scheduled call", [](World&, Watcher& w) { w.Invoke(&Watcher::Ping, 0.5f); }, kFrame + 0.5},
        {"a timed sequence", [](World&, Watcher& w) { w.StartCoroutine(WaitThenPing(0.75f, &w)); },
         kFrame + 0.75},
        {"a delayed destruction", [](World& world, Watcher& w) { world.Destroy(w.gameObject(), 1.0f); },
         kFrame + 1.0},
        {"a condition that does not hold", [](World&, Watcher& w) { w.StartCoroutine(WaitUntilNever()); },
         kNever},
        {"a component with an Update", [](World&, Watcher& w) { w.gameObject().AddComponent<Busy>(); }, 0},
        {"a tween",
         [](World& world, Watcher& w) {
             world.tweens().Move(w.gameObject(), {1, 0, 0}, 1.0f);
         },
         0},
        {"a held pointer",
         [](World& world, Watcher&) {
             world.input().PressPointer({0, 0, 0});
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            std::vector<std::int64_t> seen;
            World world;
            Watcher& watcher = world.CreateObject("watcher").AddComponent<Watcher>();
            watcher.seen = &seen;
            world.Step(kFrame);
            c.setUp(world, watcher);
            // "Now" for anything that must run every frame.
            const double expected = c.wake == 0 ? world.time() : c.wake;
            // Infinity minus infinity is not a number, so this case is compared for equality
            // instead of distance.
            if (expected == kNever) {
                EXPECT_EQ(world.NextWake(), kNever);
            } else {
                EXPECT_NEAR(world.NextWake(), expected, 1e-6);
            }
            // The timed cases are at least 0.5 s away, so the very next frame is free to idle.
            EXPECT_EQ(world.Idle(kFrame), c.wake != 0);
        }
        EXPECT_EQ(RunFrames(c, true), RunFrames(c, false));
    }
}

TEST(Stillness, ARefreshThatWouldChangeNothingWakesNothingYetRunsOnTime) {
    const auto run = [](bool idle, int changeAt) {
        std::vector<std::int64_t> ran;
        World world;
        Refresher& refresher = world.CreateObject("counter").AddComponent<Refresher>();
        refresher.ran = &ran;
        world.Step(kFrame);
        refresher.Refresh();
        EXPECT_EQ(world.NextWake(), kNever);
        for (int i = 0; i < 300; ++i) {
            if (i == changeAt) {
                refresher.value = 7;
                // Changed, it is due again at its next refresh.
                EXPECT_LT(world.NextWake(), world.time() + 0.2 + 1e-6);
            }
            // The frame of the change is stepped in both runs; idling is tried again from the next
            // one.
            if (!idle || i == changeAt || !world.Idle(kFrame)) world.Step(kFrame);
        }
        EXPECT_EQ(refresher.shown, changeAt < 300 ? 7 : 0);
        ran.push_back(world.frame());
        return ran;
    };
    // With 300 frames, 1000 means the value never changes. The three neighbouring frames place the
    // change at different points within a refresh period of about 12 frames.
    for (const int changeAt : {1000, 100, 101, 102}) {
        SCOPED_TRACE(changeAt);
        const std::vector<std::int64_t> stepped = run(false, changeAt);
        EXPECT_EQ(run(true, changeAt), stepped);
        // 300 frames are 5 s, or about 25 refreshes, so two nearly empty journals cannot pass as
        // equal.
        EXPECT_GT(stepped.size(), 20u);
    }
}

TEST(Stillness, IdlingManyFramesAtOnceEqualsIdlingOneByOne) {
    const auto run = [](bool together) {
        std::vector<std::int64_t> seen;
        World world;
        Refresher& refresher = world.CreateObject("counter").AddComponent<Refresher>();
        Watcher& watcher = world.CreateObject("watcher").AddComponent<Watcher>();
        refresher.ran = &seen;
        watcher.seen = &seen;
        world.Step(kFrame);
        refresher.Refresh();
        watcher.Invoke(&Watcher::Ping, 30.0f);
        int idled = 0;
        if (together) {
            // The limit is far above the roughly 1800 frames before the ping, so the ping ends the
            // idling.
            idled = world.IdleFrames(kFrame, 100000);
        } else {
            while (idled < 100000 && world.Idle(kFrame)) ++idled;
        }
        // Pushed second to last, where the check below reads it back.
        seen.push_back(idled);
        seen.push_back(world.frame());
        return seen;
    };
    const std::vector<std::int64_t> one = run(false);
    EXPECT_EQ(run(true), one);
    // Stopped short of the frame the ping is due in, having refreshed on time all the way.
    EXPECT_NEAR(static_cast<double>(one[one.size() - 2]), 30.0 * 60.0, 2.0);
    // 30 s hold about 150 refreshes at 0.2 s each; the bound leaves room for some landing a frame
    // late.
    EXPECT_GT(one.size(), 140u);
}

TEST(Stillness, AFrozenClockLetsNothingComeDue) {
    std::vector<std::int64_t> seen;
    World world;
    Watcher& watcher = world.CreateObject("watcher").AddComponent<Watcher>();
    watcher.seen = &seen;
    world.Step(kFrame);
    watcher.StartCoroutine(WaitThenPing(0.1f, &watcher));
    world.setTimeScale(0.0f);
    EXPECT_EQ(world.NextWake(), kNever);
    EXPECT_TRUE(world.Idle(kFrame));
    // One Step and one Idle: frames are counted even while the clock stands still.
    EXPECT_EQ(world.frame(), 2);
    world.setTimeScale(1.0f);
    // The frozen frame used up none of the wait, so the deadline is unchanged.
    EXPECT_NEAR(world.NextWake(), kFrame + 0.1, 1e-6);
}

}  // namespace
}  // namespace engine
