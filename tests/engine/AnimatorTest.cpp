// SPDX-License-Identifier: MIT
#include "engine/Animator.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/World.hpp"

namespace engine {
namespace {

// Drives an Animator by hand, stepping a World a chosen number of frames and reading back the
// object's transform, the state's name and time, and the events raised. Two half-second clips
// serve the tests: one scales and ends, the other moves and loops. A helper installs both and logs
// each event with the world's frame number, so timing is checked in whole frames rather than in
// seconds. Expected frame numbers thus follow from clip length divided by step length: 0.5 s at 60
// steps a second is frame 30.
constexpr float kFrame = 1.0f / 60.0f;

// The world advances only through these calls, so a test's frame count is exact and no real time
// passes.
void StepFrames(World& world, int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) world.Step(dt);
}

// A half-second swell of the scale that reports when it is over.
AnimationClip Pop() {
    AnimationClip clip;
    clip.duration = 0.5f;
    // Keys are pairs of time and value, in rising time. The last key equals the first, so the
    // finished clip leaves an object that started at scale 1 back at scale 1.
    clip.scale = {{0.0f, {1.0f, 1.0f, 1.0f}}, {0.25f, {1.5f, 1.5f, 1.0f}}, {0.5f, {1.0f, 1.0f, 1.0f}}};
    clip.endEvent = "popped";
    return clip;
}

// A half-second bob above the rest position, forever.
AnimationClip Bob() {
    AnimationClip clip;
    clip.duration = 0.5f;
    clip.loop = true;
    // Offsets are added to the rest position instead of replacing it. Equal first and last keys
    // let one loop run into the next without a jump.
    clip.offset = {{0.0f, {}}, {0.25f, {0.0f, 1.0f, 0.0f}}, {0.5f, {}}};
    clip.endEvent = "bobbed";
    return clip;
}

struct Events {
    std::vector<std::string> names;
    std::vector<std::int64_t> frames;
};

// Both the log and the world are captured by reference, so they must outlive any event the
// animator raises. The tests declare Events before World, which destroys the world first. The
// default state is set after AddComponent has returned, so the animator cannot have seen it while
// being added.
Animator& AddAnimator(GameObject& object, Events& events, std::string defaultState = "") {
    Animator& animator = object.AddComponent<Animator>();
    animator.states["pop"] = Pop();
    animator.states["bob"] = Bob();
    animator.defaultState = std::move(defaultState);
    World& world = object.world();
    animator.onEvent = [&events, &world](std::string_view name) {
        // Copies the text, because a string_view does not own its characters and the log is read
        // long after the call.
        events.names.emplace_back(name);
        events.frames.push_back(world.frame());
    };
    return animator;
}

TEST(Animator, PlaysANamedStateAlongItsKeyframes) {
    Events events;
    World world;
    GameObject& card = world.CreateObject("card");
    Animator& animator = AddAnimator(card, events);
    EXPECT_EQ(animator.currentState(), "");

    animator.Play("pop");
    EXPECT_EQ(animator.currentState(), "pop");
    EXPECT_TRUE(animator.IsPlaying("pop"));
    EXPECT_FALSE(animator.IsPlaying("bob"));

    // Values are interpolated linearly between keys. At 0.1 s the clip is 0.4 of the way to 1.5,
    // giving 1.2. At 0.3 s it is 0.2 of the way back down, giving 1.4.
    const float expected[] = {1.2f, 1.4f, 1.4f, 1.2f};
    for (const float scale : expected) {
        world.Step(0.1f);
        EXPECT_NEAR(card.localScale().x, scale, 1e-4f);
        EXPECT_EQ(card.localScale().z, 1.0f);
    }
}

TEST(Animator, ReportsTheEndEventOnceOnTheFrameTheClipEnds) {
    struct Case {
        float dt;
        std::int64_t frame;
    };
    // Each frame is the first whose summed time reaches 0.5 s. Most steps divide it evenly, where
    // float rounding could make the end land a frame early or late. A step of 0.3 s does not, and
    // ends on frame 2 at 0.6 s.
    for (const Case c :
         {Case{kFrame, 30}, Case{1.0f / 30.0f, 15}, Case{1.0f / 90.0f, 45}, Case{1.0f / 120.0f, 60},
          Case{1.0f / 144.0f, 72}, Case{0.02f, 25}, Case{0.1f, 5}, Case{0.05f, 10}, Case{0.3f, 2}}) {
        SCOPED_TRACE(c.dt);
        Events events;
        World world;
        GameObject& card = world.CreateObject("card");
        Animator& animator = AddAnimator(card, events);
        // One step before Play makes the starting frame differ from zero, so the result has to be
        // counted from Play and not from the world's creation.
        world.Step(c.dt);
        const std::int64_t start = world.frame();

        animator.Play("pop");
        // Runs 20 frames past the end, so a second event or a drift from the final pose would
        // show.
        StepFrames(world, static_cast<int>(c.frame) + 20, c.dt);

        EXPECT_EQ(events.names, (std::vector<std::string>{"popped"}));
        ASSERT_EQ(events.frames.size(), 1u);
        EXPECT_EQ(events.frames[0] - start, c.frame);
        EXPECT_EQ(card.localScale(), (Vec3{1.0f, 1.0f, 1.0f}));
        EXPECT_EQ(animator.currentState(), "pop");
        // Time stops at the clip's length even when the last step overshoots, as 0.3 s steps do by
        // 0.1 s.
        EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
    }
}

TEST(Animator, ALoopingClipRepeatsAroundItsRestPositionAndReportsEachLoop) {
    struct Case {
        float dt;
        int framesPerLoop;
    };
    for (const Case c : {Case{kFrame, 30}, Case{1.0f / 120.0f, 60}, Case{1.0f / 144.0f, 72}, Case{0.02f, 25},
                         Case{0.1f, 5}}) {
        SCOPED_TRACE(c.dt);
        Events events;
        World world;
        GameObject& card = world.CreateObject("card");
        card.setLocalPosition({2.0f, 0.0f, 0.0f});
        Animator& animator = AddAnimator(card, events);

        animator.Play("bob");
        StepFrames(world, c.framesPerLoop / 2, c.dt);
        // The integer division rounds odd loops down: 25 frames give 12 steps of 0.02 s, or 0.24
        // s, so the expected height is 0.96. Staying within the first quarter second keeps the
        // formula on the rising half of the clip.
        const float rising =
            static_cast<float>(c.framesPerLoop / 2) * c.dt / 0.25f;  // at most a quarter second
        EXPECT_NEAR(card.localPosition().y, rising, 1e-3f);
        EXPECT_EQ(card.localPosition().x, 2.0f);
        // Subtracts the same rounded half, so the total is exactly three loops: for 25 frames, 12
        // + 63 = 75.
        StepFrames(world, 3 * c.framesPerLoop - c.framesPerLoop / 2, c.dt);

        EXPECT_EQ(events.names, (std::vector<std::string>{"bobbed", "bobbed", "bobbed"}));
        const auto loop = static_cast<std::int64_t>(c.framesPerLoop);
        // Exact multiples show that time left over at the end of a loop neither accumulates nor
        // gets lost.
        EXPECT_EQ(events.frames, (std::vector<std::int64_t>{loop, 2 * loop, 3 * loop}));
        EXPECT_NEAR(card.localPosition().y, 0.0f, 1e-3f);
    }
}

TEST(Animator, SwitchingStatesPutsTheObjectBackAtRest) {
    Events events;
    World world;
    GameObject& card = world.CreateObject("card");
    card.setLocalPosition({2.0f, 0.0f, 0.0f});
    Animator& animator = AddAnimator(card, events);
    animator.Play("bob");
    StepFrames(world, 10);
    // Ten frames are a sixth of a second, so the bob stands about 0.67 above rest. Without this
    // check the return to rest could pass with nothing to undo.
    ASSERT_GT(card.localPosition().y, 0.1f);

    animator.Play("pop");

    // Checked before any step: Play itself restores the rest position. The new clip has no offset
    // keys, so nothing later would correct a leftover one.
    EXPECT_EQ(card.localPosition(), (Vec3{2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(animator.stateTime(), 0.0f);
    StepFrames(world, 10);
    EXPECT_EQ(card.localPosition(), (Vec3{2.0f, 0.0f, 0.0f}));
}

TEST(Animator, TheDefaultStateReplaysFromItsStartWhenShownAgain) {
    Events events;
    World world;
    world.RegisterTemplate(31, "Card", [&events](GameObject& root) { AddAnimator(root, events, "pop"); });
    GameObject* card = world.Instantiate("Card");
    ASSERT_NE(card, nullptr);
    Animator& animator = *card->GetComponent<Animator>();
    EXPECT_EQ(animator.currentState(), "pop");
    StepFrames(world, 40);
    ASSERT_EQ(events.frames, (std::vector<std::int64_t>{30}));

    // The world keeps counting while the card is inactive. Frames 41 to 45 pass, the clip restarts
    // at 45, and its event falls on 45 + 30 = 75.
    card->SetActive(false);
    StepFrames(world, 5);
    card->SetActive(true);
    EXPECT_EQ(animator.currentState(), "pop");
    EXPECT_EQ(animator.stateTime(), 0.0f);
    StepFrames(world, 40);

    EXPECT_EQ(events.frames, (std::vector<std::int64_t>{30, 75}));
}

TEST(Animator, TheDefaultStateAlsoPlaysWhenSetAfterTheComponentWasAdded) {
    Events events;
    World world;
    GameObject& card = world.CreateObject("card");
    Animator& animator = AddAnimator(card, events, "pop");

    // No Play call here: the first step has to pick up the default state and count as the clip's
    // first frame, or the event would miss frame 30.
    StepFrames(world, 35);

    EXPECT_EQ(animator.currentState(), "pop");
    EXPECT_EQ(events.frames, (std::vector<std::int64_t>{30}));
}

TEST(Animator, ATimeScaleOfZeroHoldsTheClip) {
    Events events;
    World world;
    GameObject& card = world.CreateObject("card");
    Animator& animator = AddAnimator(card, events);
    animator.Play("pop");
    // Six steps of 0.05 s stop at 0.3 s, in mid-clip. The 50 steps that follow would add 2.5 s and
    // end the clip if the time scale were ignored.
    StepFrames(world, 6, 0.05f);
    const Vec3 held = card.localScale();

    world.setTimeScale(0.0f);
    StepFrames(world, 50, 0.05f);

    EXPECT_EQ(card.localScale(), held);
    EXPECT_TRUE(events.names.empty());
}

TEST(Animator, AnUnknownStateIsNamedButChangesNothing) {
    Events events;
    World world;
    GameObject& card = world.CreateObject("card");
    // A scale other than 1 reveals an animator that writes a default pose when it finds no clip.
    card.setLocalScale({2.0f, 2.0f, 2.0f});
    Animator& animator = AddAnimator(card, events);

    animator.Play("missing");
    StepFrames(world, 60);

    EXPECT_EQ(animator.currentState(), "missing");
    EXPECT_EQ(card.localScale(), (Vec3{2.0f, 2.0f, 2.0f}));
    EXPECT_TRUE(events.names.empty());
}

}  // namespace
}  // namespace engine
