// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kNever = std::numeric_limits<double>::infinity();

// Has work only after a nudge on its channel: it counts down a few frames of it, then sleeps again.
class Sleeper : public Component {
  public:
    static inline Channel<> nudge;
    std::vector<std::int64_t> updated;
    int work = 0;

    void Awake() override { SleepUpdates(); }
    void OnEnable() override {
        Listen(nudge, [this] {
            work = 2;
            WakeUpdates();
        });
    }
    void Update() override {
        updated.push_back(world().frame());
        if (--work <= 0) SleepUpdates();
    }
    bool UpdateIsIdle() const override { return work <= 0; }
};

// Raises the sleeper's channel in its update of the chosen frame.
class Nudger : public Component {
  public:
    std::int64_t frame = -1;
    void Update() override {
        if (world().frame() == frame) Sleeper::nudge.Raise();
    }
    bool UpdateIsIdle() const override { return frame <= world().frame(); }
};

// Raises it from a scheduled call instead, which runs after the frame's updates.
class LateNudger : public Component {
  public:
    void Nudge() { Sleeper::nudge.Raise(); }
};

TEST(UpdateSleep, ASleepingComponentIsLeftOutUntilWokenAndThenUpdatesAsIfItHadBeenAwake) {
    // Woken by an update earlier in the frame's order, a sleeper updates in that frame, as one awake
    // would have seen the nudge; woken from behind it, or after the updates, it updates from the next.
    struct Case {
        const char* name;
        bool nudgerFirst;
        bool fromACall;
        std::vector<std::int64_t> updated;
    };
    const std::vector<Case> cases = {
        {"woken by an earlier update", true, false, {3, 4}},
        {"woken by a later update", false, false, {4, 5}},
        {"woken by a scheduled call", false, true, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Nudger* nudger = nullptr;
        if (c.nudgerFirst) nudger = &world.CreateObject("nudger").AddComponent<Nudger>();
        Sleeper& sleeper = world.CreateObject("sleeper").AddComponent<Sleeper>();
        if (!c.nudgerFirst) nudger = &world.CreateObject("nudger").AddComponent<Nudger>();
        LateNudger& late = world.CreateObject("late").AddComponent<LateNudger>();
        world.Step(kFrame);
        world.Step(kFrame);
        EXPECT_TRUE(sleeper.updated.empty());
        EXPECT_EQ(world.NextWake(), kNever) << "a sleeper keeps no frame coming";
        if (c.fromACall) {
            late.Invoke(&LateNudger::Nudge, 0.0f);
        } else {
            nudger->frame = 3;
        }
        for (int i = 0; i < 5; ++i) world.Step(kFrame);
        EXPECT_EQ(sleeper.updated, c.updated);
        EXPECT_TRUE(sleeper.asleep());
        EXPECT_EQ(world.NextWake(), kNever);
    }
}

TEST(UpdateSleep, SleepOutlastsHidingAndAWakeWhileHiddenCountsWhenShown) {
    World world;
    GameObject& object = world.CreateObject("sleeper");
    Sleeper& sleeper = object.AddComponent<Sleeper>();
    world.Step(kFrame);
    object.SetActive(false);
    object.SetActive(true);
    world.Step(kFrame);
    EXPECT_TRUE(sleeper.updated.empty()) << "shown again, it still sleeps";

    object.SetActive(false);
    sleeper.work = 1;
    sleeper.WakeUpdates();
    world.Step(kFrame);
    EXPECT_TRUE(sleeper.updated.empty()) << "hidden, it does not update";
    object.SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(sleeper.updated, (std::vector<std::int64_t>{4}));
}

TEST(UpdateSleep, AnEndedClipSleepsAndPlaysAgainWhenAsked) {
    World world;
    GameObject& object = world.CreateObject("pop");
    Animator& animator = object.AddComponent<Animator>();
    AnimationClip clip;
    clip.duration = 2.0f * kFrame;
    clip.scale = {{0.0f, Vec3::One()}, {2.0f * kFrame, Vec3::One() * 2.0f}};
    animator.states.emplace("pop", clip);
    animator.Play("pop");
    for (int i = 0; i < 3; ++i) world.Step(kFrame);
    EXPECT_TRUE(animator.asleep());
    EXPECT_NEAR(object.localScale().x, 2.0f, 1e-4f);
    EXPECT_EQ(world.NextWake(), kNever);

    animator.Play("pop");
    EXPECT_FALSE(animator.asleep());
    EXPECT_EQ(object.localScale(), Vec3::One());
    world.Step(kFrame);
    EXPECT_NEAR(object.localScale().x, 1.5f, 1e-4f);
}

}  // namespace
}  // namespace engine
