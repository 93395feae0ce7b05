// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/World.hpp"
#include "support/DestroyCases.hpp"

namespace engine {
namespace {

// Checks easing curves and the tweens that drive an object's position and scale through them. A
// typical test starts a tween on a card, advances the world in fixed steps of 0.1 s, and compares
// the value, the number of completions and the active count with figures worked out from elapsed
// time. Tweens move only when the world steps, while Complete and Kill act at once through a
// handle or for a whole target. Many tests step on past the expected end, so that a late or
// repeated completion would show.
constexpr float kStep = 0.1f;
// Bounce times are written as multiples of 1 / 2.75, which keeps the joins of the curve at round
// numbers: 1.5 / 2.75 is about 0.545, the bottom of the first dip.
constexpr float kBounce = 2.75f;

void StepFrames(World& world, int count, float dt = kStep) {
    for (int i = 0; i < count; ++i) world.Step(dt);
}

// Compares each axis separately with a small tolerance, for values in flight where float rounding
// adds up. Where a tween must land exactly, the tests use == instead.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST(Ease, KnownValues) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // Inputs outside 0 to 1 are held to the ends: Linear gives 0 at -0.5 and 1 at 1.5. Between its
    // peaks, OutBounce dips by the square of half the arc's width: the arc from 1 to 2 dips by 0.5
    // squared, to 0.75, and the one from 2 to 2.5 by 0.25 squared, to 0.9375.
    const Case cases[] = {
        {Ease::Linear, 0.0f, 0.0f},
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::Linear, 1.0f, 1.0f},
        {Ease::Linear, -0.5f, 0.0f},
        {Ease::Linear, 1.5f, 1.0f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::OutQuad, 1.0f, 1.0f},
        {Ease::OutBack, 0.0f, 0.0f},
        {Ease::OutBack, 1.0f, 1.0f},
        {Ease::OutBounce, 0.0f, 0.0f},
        {Ease::OutBounce, 0.5f / kBounce, 0.25f},
        {Ease::OutBounce, 1.0f / kBounce, 1.0f},
        {Ease::OutBounce, 1.5f / kBounce, 0.75f},
        {Ease::OutBounce, 2.0f / kBounce, 1.0f},
        {Ease::OutBounce, 2.25f / kBounce, 0.9375f},
        {Ease::OutBounce, 2.5f / kBounce, 1.0f},
        {Ease::OutBounce, 2.625f / kBounce, 0.984375f},
        {Ease::OutBounce, 1.0f, 1.0f},
        {Ease::OutBounce, 2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 1e-5f)
            << "ease " << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Ease, OutBounceRisesAndFallsInSegmentsBetweenZeroAndOne) {
    struct Segment {
        float from, to;
        bool rising;
    };
    // Each segment runs between a peak and a dip, so the curve has one direction inside it. They
    // join end to end and cover the whole range from 0 to 2.75.
    const Segment segments[] = {
        {0.0f, 1.0f, true},  {1.0f, 1.5f, false},   {1.5f, 2.0f, true},    {2.0f, 2.25f, false},
        {2.25f, 2.5f, true}, {2.5f, 2.625f, false}, {2.625f, 2.75f, true},
    };
    for (const Segment& s : segments) {
        // Starts afresh at the segment's own beginning, so no comparison spans a turning point.
        float previous = Evaluate(Ease::OutBounce, s.from / kBounce);
        for (int i = 1; i <= 40; ++i) {
            // Forty even samples, the last on the segment's end. In the segment from 1 to 1.5, i =
            // 20 gives 1.25 / 2.75, about 0.455.
            const float t = (s.from + (s.to - s.from) * static_cast<float>(i) / 40.0f) / kBounce;
            const float value = Evaluate(Ease::OutBounce, t);
            EXPECT_GE(value, -1e-6f);
            EXPECT_LE(value, 1.0f + 1e-6f);
            if (s.rising) {
                EXPECT_GE(value, previous - 1e-6f) << "at " << t;
            } else {
                EXPECT_LE(value, previous + 1e-6f) << "at " << t;
            }
            previous = value;
        }
    }
}

TEST(Tween, LinearMoveReachesItsEndOnTheLastFrameAndCompletesOnce) {
    World world;
    GameObject& card = world.CreateObject("card");
    card.setPosition({1.0f, 0.0f, 0.0f});
    int completions = 0;
    std::int64_t completedFrame = 0;
    Tween tween = world.tweens().Move(card, {3.0f, -1.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completions;
        completedFrame = world.frame();
    });

    for (int frame = 1; frame <= 9; ++frame) {
        world.Step(kStep);
        const float t = 0.1f * static_cast<float>(frame);
        // x covers 2 units and y covers -1 in one second, so after frame 3 the card is at (1.6,
        // -0.3, 0).
        ExpectNear(card.position(), {1.0f + 2.0f * t, -t, 0.0f});
        EXPECT_TRUE(tween.IsActive());
    }
    // Reaches frame 14, four past the end, so a second completion would be counted.
    StepFrames(world, 5);

    // Exact equality: the last frame has to set the end value itself, not a sum that comes close
    // to it.
    EXPECT_EQ(card.position(), (Vec3{3.0f, -1.0f, 0.0f}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedFrame, 10);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(world.tweens().ActiveCount(), 0u);
}

TEST(Tween, CompletesOnTheFrameItsDurationIsReachedAtAnyFrameRate) {
    struct Case {
        float duration;
        float dt;
        std::int64_t frame;
    };
    // The expected frame is the first at which elapsed time reaches the duration: 0.25 s at 0.1 s
    // per frame needs 3, since 2 give only 0.2. A duration of zero still takes one step. The long
    // runs, such as 1440 frames for 10 s, would miss by a frame if rounding errors were allowed to
    // build up.
    for (const Case c :
         {Case{0.5f, 1.0f / 60.0f, 30}, Case{0.5f, 1.0f / 120.0f, 60}, Case{2.0f, 1.0f / 60.0f, 120},
          Case{3.0f, 1.0f / 144.0f, 432}, Case{5.0f, 1.0f / 120.0f, 600}, Case{10.0f, 1.0f / 144.0f, 1440},
          Case{0.25f, 0.1f, 3}, Case{0.5f, 0.02f, 25}, Case{4.0f, 0.02f, 200}, Case{0.0f, 1.0f / 60.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << c.duration << " s at " << c.dt);
        World world;
        GameObject& card = world.CreateObject("card");
        std::int64_t completed = 0;
        world.tweens().Move(card, {1.0f, 0.0f, 0.0f}, c.duration).OnComplete([&] {
            completed = world.frame();
        });

        // The three extra frames let a late completion record its frame, and let a repeated one
        // overwrite the right number.
        StepFrames(world, static_cast<int>(c.frame) + 3, c.dt);

        EXPECT_EQ(completed, c.frame);
        EXPECT_EQ(card.position(), (Vec3{1.0f, 0.0f, 0.0f}));
    }
}

TEST(Tween, MoveWorksInWorldSpaceUnderAScaledParent) {
    World world;
    GameObject& board = world.CreateObject("board");
    board.setLocalScale({2.0f, 2.0f, 1.0f});
    board.setLocalPosition({1.0f, 0.0f, 0.0f});
    GameObject& card = world.CreateObject("card", &board);

    world.tweens().Move(card, {5.0f, 2.0f, 0.0f}, 0.5f).SetEase(Ease::Linear);
    StepFrames(world, 5);

    EXPECT_EQ(card.position(), (Vec3{5.0f, 2.0f, 0.0f}));
    // The parent is shifted by 1 and scaled by 2, so world (5, 2) is local ((5 - 1) / 2, 2 / 2) =
    // (2, 1).
    EXPECT_EQ(card.localPosition(), (Vec3{2.0f, 1.0f, 0.0f}));
}

TEST(Tween, EasedScaleFollowsItsCurve) {
    for (const Ease ease : {Ease::Linear, Ease::OutQuad, Ease::OutBack, Ease::OutBounce}) {
        SCOPED_TRACE(static_cast<int>(ease));
        World world;
        GameObject& card = world.CreateObject("card");
        world.tweens().Scale(card, {2.0f, 3.0f, 1.0f}, 1.0f).SetEase(ease);

        for (int frame = 1; frame <= 9; ++frame) {
            world.Step(kStep);
            const float eased = Evaluate(ease, 0.1f * static_cast<float>(frame));
            // The scale starts at 1, so x gains 1 and y gains 2 times the eased fraction, while z
            // has nowhere to go. With OutQuad at frame 5 the fraction is 0.75, giving (1.75, 2.5,
            // 1).
            ExpectNear(card.localScale(), {1.0f + eased, 1.0f + 2.0f * eased, 1.0f});
        }
        world.Step(kStep);
        EXPECT_EQ(card.localScale(), (Vec3{2.0f, 3.0f, 1.0f}));
    }
}

TEST(Tween, LoopsRestartOrRunBackAndEndWhereTheLastLoopEnds) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        float scaleAfter1_2s;
        float finalScale;
        int completedFrame;  // 0: never
    };
    // At 1.2 s the second loop is 0.2 s old: a restart shows 1 + 0.2 = 1.2, a yoyo on its way back
    // 2 - 0.2 = 1.8. A yoyo with an even number of loops ends at the starting scale, one with an
    // odd number at the target.
    const Case cases[] = {
        {"once", 1, LoopType::Restart, 2.0f, 2.0f, 10},
        {"twice restarting", 2, LoopType::Restart, 1.2f, 2.0f, 20},
        {"forth and back", 2, LoopType::Yoyo, 1.8f, 1.0f, 20},
        {"forth, back and forth", 3, LoopType::Yoyo, 1.8f, 2.0f, 30},
        {"endless yoyo", -1, LoopType::Yoyo, 1.8f, 1.8f, 0},
        {"endless restart", -1, LoopType::Restart, 1.2f, 1.2f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& card = world.CreateObject("card");
        int completedFrame = 0;
        world.tweens()
            .Scale(card, {2.0f, 2.0f, 2.0f}, 1.0f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { completedFrame = static_cast<int>(world.frame()); });

        StepFrames(world, 12);
        EXPECT_NEAR(card.localScale().x, c.scaleAfter1_2s, 1e-4f);
        StepFrames(world, 20);  // 3.2 s in all: a whole number of round trips past 1.2 s

        EXPECT_NEAR(card.localScale().x, c.finalScale, 1e-4f);
        EXPECT_EQ(completedFrame, c.completedFrame);
        // Only the endless tweens, marked by frame 0, are still running.
        EXPECT_EQ(world.tweens().ActiveCount(card), c.completedFrame == 0 ? 1 : 0);
    }
}

TEST(Tween, CompletingALoopingTweenEarlyJumpsToWhereItsLastLoopEnds) {
    struct Case {
        int loops;
        LoopType type;
        float scale;
    };
    // An endless tween has no last loop, so it ends where one full cycle does: Restart at the
    // target 2, Yoyo back at the start 1.
    for (const Case c :
         {Case{2, LoopType::Restart, 2.0f}, Case{-1, LoopType::Restart, 2.0f}, Case{2, LoopType::Yoyo, 1.0f},
          Case{3, LoopType::Yoyo, 2.0f}, Case{-1, LoopType::Yoyo, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.loops << " loops, type " << static_cast<int>(c.type));
        World world;
        GameObject& card = world.CreateObject("card");
        int completions = 0;
        Tween tween =
            world.tweens().Scale(card, {2.0f, 2.0f, 2.0f}, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] {
                ++completions;
            });
        // 1.3 s lies inside the second loop, so the jump starts from a tween that has already
        // looped once.
        StepFrames(world, 13);

        tween.Complete();
        StepFrames(world, 3);

        EXPECT_EQ(card.localScale().x, c.scale);
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tween, AnEndlessYoyoSwingsBetweenItsEnds) {
    World world;
    GameObject& card = world.CreateObject("card");
    world.tweens().Scale(card, {1.5f, 1.5f, 1.0f}, 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    std::vector<float> samples;

    // Each step is half of a 0.5 s loop, so samples alternate between the midpoint 1.25 and an
    // end. A round trip takes four samples, and twelve cover three.
    for (int i = 0; i < 12; ++i) {
        world.Step(0.25f);
        samples.push_back(card.localScale().x);
    }

    const std::vector<float> expected{1.25f, 1.5f, 1.25f, 1.0f, 1.25f, 1.5f,
                                      1.25f, 1.0f, 1.25f, 1.5f, 1.25f, 1.0f};
    // Stops the test on a mismatch, since the loop below indexes both vectors by the size of one.
    ASSERT_EQ(samples.size(), expected.size());
    for (std::size_t i = 0; i < samples.size(); ++i) EXPECT_NEAR(samples[i], expected[i], 1e-4f) << i;
}

TEST(Tween, CompleteAndKillEndATweenEarly) {
    struct Case {
        const char* name;
        std::function<void(Tween&)> end;
        float scale;
        int completions;
    };
    // Three steps bring the scale to 1 + 2 * 0.3 = 1.6, where a plain kill leaves it. The first
    // call to end the tween decides the outcome; a later Complete or Kill neither moves the card
    // nor calls back again.
    const Case cases[] = {
        {"complete", [](Tween& t) { t.Complete(); }, 3.0f, 1},
        {"complete twice",
         [](Tween& t) {
             t.Complete();
             t.Complete();
         },
         3.0f, 1},
        {"kill", [](Tween& t) { t.Kill(); }, 1.6f, 0},
        {"kill completing", [](Tween& t) { t.Kill(true); }, 3.0f, 1},
        {"kill, then complete",
         [](Tween& t) {
             t.Kill();
             t.Complete();
         },
         1.6f, 0},
        {"complete, then kill completing",
         [](Tween& t) {
             t.Complete();
             t.Kill(true);
         },
         3.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& card = world.CreateObject("card");
        int completions = 0;
        Tween tween =
            world.tweens().Scale(card, {3.0f, 3.0f, 3.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
                ++completions;
            });
        StepFrames(world, 3);

        c.end(tween);
        EXPECT_FALSE(tween.IsActive());
        // Takes the total to 1.3 s, past the duration, so a tween that kept running after a kill
        // would show 3.0 instead of 1.6.
        StepFrames(world, 10);

        EXPECT_NEAR(card.localScale().x, c.scale, 1e-4f);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(world.tweens().ActiveCount(), 0u);
    }
}

TEST(Tween, KillingEveryTweenOfATargetLeavesOthersRunning) {
    struct Case {
        const char* name;
        std::function<int(Tweens&, GameObject&)> end;
        Vec3 position;
        int completions;
    };
    // A plain kill leaves the card halfway, at 0.5 after five of ten steps. The other two end both
    // tweens at their targets and call back once for each.
    const Case cases[] = {
        {"kill", [](Tweens& t, GameObject& o) { return t.Kill(o); }, {0.5f, 0.0f, 0.0f}, 0},
        {"kill completing", [](Tweens& t, GameObject& o) { return t.Kill(o, true); }, {1.0f, 0.0f, 0.0f}, 2},
        {"complete", [](Tweens& t, GameObject& o) { return t.Complete(o); }, {1.0f, 0.0f, 0.0f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& card = world.CreateObject("card");
        GameObject& other = world.CreateObject("other");
        int completions = 0;
        int otherCompletions = 0;
        Tweens& tweens = world.tweens();
        tweens.Move(card, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        tweens.Scale(card, {2.0f, 2.0f, 2.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
        tweens.Move(other, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
            ++otherCompletions;
        });
        StepFrames(world, 5);
        EXPECT_EQ(tweens.ActiveCount(card), 2);

        EXPECT_EQ(c.end(tweens, card), 2);
        // The return value counts the tweens ended by this call, so a second call finds none.
        EXPECT_EQ(c.end(tweens, card), 0);
        EXPECT_EQ(tweens.ActiveCount(card), 0);
        EXPECT_EQ(tweens.ActiveCount(other), 1);
        StepFrames(world, 5);

        ExpectNear(card.position(), c.position);
        EXPECT_EQ(completions, c.completions);
        EXPECT_EQ(otherCompletions, 1);
        EXPECT_EQ(other.position(), (Vec3{1.0f, 0.0f, 0.0f}));
    }
}

TEST(Tween, PunchScaleShakesAndEndsAtTheOriginalScale) {
    World world;
    GameObject& card = world.CreateObject("card");
    card.setLocalScale({1.5f, 1.5f, 1.0f});
    bool moved = false;
    world.tweens().PunchScale(card, {0.3f, 0.3f, 0.0f}, 0.5f, 4);

    // 29 frames stay within the 0.5 s duration, and the 30th, stepped below, ends it. The swing
    // may not exceed the punch of 0.3, and z, punched by 0, must not change at all.
    for (int i = 0; i < 29; ++i) {
        world.Step(1.0f / 60.0f);
        // Remembers whether the scale ever strayed visibly; without it a punch that did nothing
        // would pass the other checks.
        moved = moved || std::abs(card.localScale().x - 1.5f) > 0.05f;
        EXPECT_LE(std::abs(card.localScale().x - 1.5f), 0.3f + 1e-4f);
        EXPECT_EQ(card.localScale().z, 1.0f);
    }
    world.Step(1.0f / 60.0f);

    EXPECT_TRUE(moved);
    EXPECT_EQ(card.localScale(), (Vec3{1.5f, 1.5f, 1.0f}));
    EXPECT_EQ(world.tweens().ActiveCount(card), 0);
}

TEST(Tween, ATweenWhoseTargetIsDestroyedEndsSilently) {
    for (const auto& c : engine_support::DestroyCases()) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& card = world.CreateObject("card", &world.CreateObject("board"));
        int completions = 0;
        Tween tween = world.tweens().Move(card, {1.0f, 0.0f, 0.0f}, 1.0f).OnComplete([&] { ++completions; });
        Tween endless = world.tweens().Scale(card, {2.0f, 2.0f, 2.0f}, 1.0f).SetLoops(-1, LoopType::Yoyo);
        StepFrames(world, 2);

        c.destroy(world, card);
        // 2 s more than cover the 1 s move, so a tween that outlived its target would have
        // completed by now.
        StepFrames(world, 20);
        // The handles outlive the target. Ending them by hand must do nothing, and must not run
        // the callback.
        tween.Complete();
        endless.Kill(true);

        EXPECT_EQ(completions, 0);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_FALSE(endless.IsActive());
        EXPECT_EQ(world.tweens().ActiveCount(), 0u);
    }
}

TEST(Tween, ATimeScaleOfZeroFreezesTweens) {
    World world;
    GameObject& card = world.CreateObject("card");
    world.tweens().Move(card, {1.0f, 0.0f, 0.0f}, 1.0f).SetEase(Ease::Linear);
    StepFrames(world, 4);

    world.setTimeScale(0.0f);
    // 50 steps would be 5 s at normal speed, yet the card stays at the 0.4 it had reached.
    StepFrames(world, 50);
    ExpectNear(card.position(), {0.4f, 0.0f, 0.0f});
    // At double speed one 0.1 s step counts as 0.2 s, taking the card from 0.4 to 0.6.
    world.setTimeScale(2.0f);
    world.Step(kStep);

    ExpectNear(card.position(), {0.6f, 0.0f, 0.0f});
}

TEST(Tween, ACompletionCallbackCanChainTheNextTween) {
    World world;
    GameObject& card = world.CreateObject("card");
    std::vector<std::int64_t> completed;
    world.tweens().Move(card, {1.0f, 0.0f, 0.0f}, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
        completed.push_back(world.frame());
        // Started from inside the first tween's callback, while the world is still in frame 2, so
        // new tweens have to be accepted at that point.
        world.tweens().Move(card, {1.0f, 1.0f, 0.0f}, 0.2f).SetEase(Ease::Linear).OnComplete([&] {
            completed.push_back(world.frame());
        });
    });

    world.Step(kStep);
    world.Step(kStep);
    // y is still 0: the chained tween does not advance in the frame that created it. Its first
    // step comes in frame 3, giving y = 0.5, and its second ends it in frame 4.
    EXPECT_EQ(card.position(), (Vec3{1.0f, 0.0f, 0.0f}));
    world.Step(kStep);
    ExpectNear(card.position(), {1.0f, 0.5f, 0.0f});
    StepFrames(world, 3);

    EXPECT_EQ(completed, (std::vector<std::int64_t>{2, 4}));
    EXPECT_EQ(card.position(), (Vec3{1.0f, 1.0f, 0.0f}));
}

TEST(Tween, AnEmptyHandleDoesNothing) {
    Tween none;
    // The setters still return something to chain on, and the callback fails the test if it ever
    // runs.
    none.SetEase(Ease::Linear).SetLoops(2).OnComplete([] { FAIL(); });
    none.Complete();
    none.Kill(true);
    EXPECT_FALSE(none.IsActive());
}

}  // namespace
}  // namespace engine
