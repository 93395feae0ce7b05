// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.hpp"
#include "engine/Channel.hpp"
#include "engine/Collider.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

using Events = std::vector<std::string>;

// Writes each pointer hook it receives, with its object's name and the frame, into a shared log.
class Touchable : public Component {
  public:
    // Keeps a reference and not a copy, so the log must outlive the component. The tests declare
    // their Events before the World for that reason: locals are destroyed in reverse order.
    explicit Touchable(Events& events) : events_(events) {}
    void OnPointerDown() override { Note("down"); }
    void OnPointerDrag() override { Note("drag"); }
    void OnPointerUp() override { Note("up"); }
    void OnPointerCancel() override { Note("cancel"); }

  private:
    // An entry reads "a down 1": object, hook, frame. The frame number is 0 before the first Step,
    // and hooks called during that step already see 1.
    void Note(const char* what) {
        events_.push_back(gameObject().name() + " " + what + " " + std::to_string(world().frame()));
    }
    Events& events_;
};

// The collider keeps its default box. The tests rely on it covering a point 0.2 from the object's
// place and not one 2.5 away.
GameObject& MakeButton(World& world, const std::string& name, Vec3 position, Events& events, int order = 0) {
    GameObject& object = world.CreateObject(name);
    object.setPosition(position);
    object.AddComponent<Collider>().order = order;
    object.AddComponent<Touchable>(events);
    return object;
}

TEST(Collider, BoxScalesAndShiftsWithItsObject) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    parent.setLocalScale({2.0f, 1.0f, 1.0f});
    GameObject& object = world.CreateObject("object", &parent);
    object.setPosition({10.0f, 0.0f, 0.0f});
    Collider& box = object.AddComponent<Collider>();
    box.size = {1.0f, 2.0f, 0.0f};
    box.offset = {0.5f, 0.0f, 0.0f};
    // Scaled by 2 along x, the box is centred on x 11 and spans 10 to 12; along y it spans -1 to 1.

    struct Case {
        Vec3 point;
        bool inside;
    };
    // The edges belong to the box, so x 10 and x 12 are inside and 9.9 and 12.1 are not. Depth is
    // ignored: z 5 is inside although the box has no depth.
    const Case cases[] = {
        {{11.0f, 0.0f, 0.0f}, true},   {{10.0f, 0.0f, 0.0f}, true},  {{12.0f, 1.0f, 0.0f}, true},
        {{9.9f, 0.0f, 0.0f}, false},   {{12.1f, 0.0f, 0.0f}, false}, {{11.0f, 1.1f, 0.0f}, false},
        {{11.0f, -1.1f, 0.0f}, false}, {{11.0f, 0.0f, 5.0f}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(box.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
    }
}

TEST(Collider, TheTopMostBoxIsTheHighestOrderThenTheLaterObject) {
    Events events;
    World world;
    GameObject& low = MakeButton(world, "low", {}, events, 0);
    GameObject& high = MakeButton(world, "high", {}, events, 2);
    GameObject& laterLow = MakeButton(world, "laterLow", {}, events, 0);
    GameObject& negative = MakeButton(world, "negative", {5.0f, 0.0f, 0.0f}, events, -3);

    // laterLow was made after high, but the order is compared first, so 2 beats 0.
    EXPECT_EQ(world.TopColliderAt({}), &high);
    // A negative order only ranks a box below others; with nothing above it, it is still hit.
    EXPECT_EQ(world.TopColliderAt({5.0f, 0.0f, 0.0f}), &negative);
    EXPECT_EQ(world.TopColliderAt({2.5f, 0.0f, 0.0f}), nullptr);

    // Three ways for a box to drop out, each uncovering the next: its component disabled, its
    // object hidden, its object destroyed. Between the two of order 0, the later one comes up
    // first.
    high.GetComponent<Collider>()->SetEnabled(false);
    EXPECT_EQ(world.TopColliderAt({}), &laterLow);
    laterLow.SetActive(false);
    EXPECT_EQ(world.TopColliderAt({}), &low);
    world.DestroyImmediate(low);
    EXPECT_EQ(world.TopColliderAt({}), nullptr);
}

TEST(Collider, AmongEqualOrdersTheLaterObjectWinsWhateverOrderTheBoxesWereAdded) {
    World world;
    GameObject& earlier = world.CreateObject("earlier");
    GameObject& later = world.CreateObject("later");
    // The boxes are added in the opposite order to the objects, so choosing by the age of the box
    // would give the wrong one.
    later.AddComponent<Collider>();
    earlier.AddComponent<Collider>();

    EXPECT_EQ(world.TopColliderAt({}), &later);
}

TEST(Pointer, PressDragAndReleaseGoToTheObjectThatWasPressed) {
    Events events;
    World world;
    MakeButton(world, "a", {}, events);
    MakeButton(world, "b", {3.0f, 0.0f, 0.0f}, events);
    Input& input = world.input();

    input.PressPointer({0.2f, 0.0f, 0.0f});
    world.Step(kFrame);
    input.MovePointer({3.0f, 0.0f, 0.0f});  // dragged over b: a keeps the pointer
    world.Step(kFrame);
    // A second step without any movement: a held pointer sends a drag in each frame and not only
    // when it moves.
    world.Step(kFrame);
    input.ReleasePointer();
    world.Step(kFrame);
    // One more frame after the release shows that nothing follows the up.
    world.Step(kFrame);

    EXPECT_EQ(events, (Events{"a down 1", "a drag 2", "a drag 3", "a up 4"}));
}

// The system took the touch: the pressed object hears a cancel in place of the release, and a
// control pressed is not clicked.
TEST(Pointer, ACancelledPressEndsInACancelNotARelease) {
    Events events;
    World world;
    MakeButton(world, "a", {}, events);
    Button& button = world.CreateObject("button").AddComponent<Button>();
    button.gameObject().setPosition({3.0f, 0.0f, 0.0f});
    button.gameObject().AddComponent<Collider>();
    int clicks = 0;
    // The subscriber refers to clicks, and the connection is declared after both clicks and the
    // world, so it is destroyed before either of them.
    const ScopedConnection clicked(button.onClick, button.onClick.Subscribe([&clicks] { ++clicks; }));
    Input& input = world.input();

    input.PressPointer({0.2f, 0.0f, 0.0f});
    world.Step(kFrame);
    input.CancelPointer();
    world.Step(kFrame);
    EXPECT_FALSE(input.pointerHeld());
    input.PressPointer({3.0f, 0.0f, 0.0f});
    world.Step(kFrame);
    input.CancelPointer();
    world.Step(kFrame);
    // Press and release are both fed before a single step, the fifth, so both entries carry frame
    // 5. They show that a cancelled object can be pressed again.
    input.PressPointer({0.0f, 0.0f, 0.0f});
    input.ReleasePointer();
    world.Step(kFrame);

    EXPECT_EQ(events, (Events{"a down 1", "a cancel 2", "a down 5", "a up 5"}));
    EXPECT_EQ(clicks, 0);
    input.PressPointer({3.0f, 0.0f, 0.0f});
    world.Step(kFrame);
    input.ReleasePointer();
    world.Step(kFrame);
    EXPECT_EQ(clicks, 1) << "a cancel leaves the control ready for the next press";
}

TEST(Pointer, APressOnNothingReachesNoOne) {
    Events events;
    World world;
    MakeButton(world, "a", {}, events);
    Input& input = world.input();

    // Hits no box. The pointer then moves onto a while still held, but the object is chosen at the
    // press, so a hears neither a drag nor the release.
    input.PressPointer({5.0f, 5.0f, 0.0f});
    world.Step(kFrame);
    input.MovePointer({});
    world.Step(kFrame);
    input.ReleasePointer();
    world.Step(kFrame);

    EXPECT_TRUE(events.empty());
}

TEST(Pointer, EventsWithinOneFrameArriveInTheOrderTheyHappened) {
    struct Case {
        const char* name;
        bool heldOnA;                      // pressed on a before frame 1, released after frame 3
        std::function<void(Input&)> feed;  // between frame 1 and frame 2
        Events events;
    };
    // In the second case b is pressed in frame 2, dragged in frame 3 and let go in frame 4. In the
    // third b is already released in frame 2, so the release fed later finds nothing held and adds
    // no entry.
    const Case cases[] = {
        {"a tap on a",
         false,
         [](Input& in) {
             in.PressPointer({});
             in.ReleasePointer();
         },
         {"a down 2", "a up 2"}},
        {"a release, then a press on b",
         true,
         [](Input& in) {
             in.ReleasePointer();
             in.PressPointer({3.0f, 0.0f, 0.0f});
         },
         {"a down 1", "a up 2", "b down 2", "b drag 3", "b up 4"}},
        {"a release, then a tap on b",
         true,
         [](Input& in) {
             in.ReleasePointer();
             in.PressPointer({3.0f, 0.0f, 0.0f});
             in.ReleasePointer();
         },
         {"a down 1", "a up 2", "b down 2", "b up 2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Events events;
        World world;
        MakeButton(world, "a", {}, events);
        MakeButton(world, "b", {3.0f, 0.0f, 0.0f}, events);
        Input& input = world.input();
        // Fed before the first step, so the down falls in frame 1.
        if (c.heldOnA) input.PressPointer({});
        world.Step(kFrame);

        c.feed(input);
        world.Step(kFrame);
        // The held cases get one frame more, in which a pointer still down shows as a drag, before
        // the release is fed for the last step.
        if (c.heldOnA) {
            world.Step(kFrame);
            input.ReleasePointer();
        }
        world.Step(kFrame);

        EXPECT_EQ(events, c.events);
    }
}

TEST(Pointer, OnlyEnabledComponentsOfAShownObjectHearThePointer) {
    Events events;
    World world;
    GameObject& button = MakeButton(world, "a", {}, events);
    // It shares the object and the log with the first Touchable, so if it heard the press, "a down
    // 1" would appear twice.
    Touchable& quiet = button.AddComponent<Touchable>(events);
    quiet.SetEnabled(false);
    Input& input = world.input();

    input.PressPointer({});
    world.Step(kFrame);
    // Hidden while still pressed: the drag of frame 2 and the release of frame 3 must both be
    // missing from the log.
    button.SetActive(false);
    world.Step(kFrame);
    input.ReleasePointer();
    world.Step(kFrame);

    EXPECT_EQ(events, (Events{"a down 1"}));
}

// Destroys its own object when pressed, as a card that is consumed on touch.
class Consumable : public Component {
  public:
    // Ends the life of the component's own object from inside its hook, so nothing of the
    // component may be used after this call.
    void OnPointerDown() override { world().DestroyImmediate(gameObject()); }
};

TEST(Pointer, AnObjectDestroyedWhilePressedHearsNoMore) {
    Events events;
    World world;
    GameObject& button = MakeButton(world, "a", {}, events);
    // Placed between two Touchables: the one before it logs the press, and the one after it must
    // not, as the object is gone by then.
    button.AddComponent<Consumable>();
    button.AddComponent<Touchable>(events);
    Input& input = world.input();

    input.PressPointer({});
    world.Step(kFrame);
    world.Step(kFrame);
    input.ReleasePointer();
    world.Step(kFrame);

    EXPECT_EQ(events, (Events{"a down 1"}));
}

TEST(Pointer, ClickPressesAndReleasesAnObjectDirectly) {
    Events events;
    World world;
    // It has no collider, so no press at a point could find it; Click goes to the object itself.
    GameObject& button = world.CreateObject("plain");
    button.AddComponent<Touchable>(events);
    world.Step(kFrame);

    // Called between steps, so both entries carry the number of the frame last stepped, 1, and no
    // further step is needed.
    world.Click(button);

    EXPECT_EQ(events, (Events{"plain down 1", "plain up 1"}));
}

TEST(Pointer, ClickOnAnObjectThatDestroysItselfStopsAtThePress) {
    Events events;
    World world;
    GameObject& button = world.CreateObject("plain");
    button.AddComponent<Touchable>(events);
    button.AddComponent<Consumable>();
    button.AddComponent<Touchable>(events);

    // No step has run yet, hence frame 0 in the log. The step after it would bring out a release
    // that was only put off.
    world.Click(button);
    world.Step(kFrame);

    EXPECT_EQ(events, (Events{"plain down 0"}));
}

TEST(Input, ThisFrameFlagsLastOneFrameAndHeldFlagsPersist) {
    World world;
    Input& input = world.input();

    struct Expect {
        bool pressed, held, released, keyDown, keyHeld;
    };
    const auto check = [&](const Expect& e, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(input.pointerPressedThisFrame(), e.pressed);
        EXPECT_EQ(input.pointerHeld(), e.held);
        EXPECT_EQ(input.pointerReleasedThisFrame(), e.released);
        EXPECT_EQ(input.KeyDown("Escape"), e.keyDown);
        EXPECT_EQ(input.KeyHeld("Escape"), e.keyHeld);
        // Asked every time, to show that the key flags are kept apart by name: Space is never
        // pressed.
        EXPECT_FALSE(input.KeyDown("Space"));
    };

    input.PressPointer({1.0f, 2.0f, 0.0f});
    input.PressKey("Escape");
    // The flags are up as soon as the input is fed, before any step.
    check({true, true, false, true, true}, "fed");
    world.Step(kFrame);
    // The step has used up the two flags that last one frame; the held ones stay until a release.
    check({false, true, false, false, true}, "a frame later");
    // Pressing what is already held, as a repeating key would, must not raise the pressed flags
    // again.
    input.PressPointer({1.0f, 2.0f, 0.0f});
    input.PressKey("Escape");
    check({false, true, false, false, true}, "pressed again while held");
    world.Step(kFrame);
    input.ReleasePointer();
    input.ReleaseKey("Escape");
    check({false, false, true, false, false}, "released");
    world.Step(kFrame);
    check({false, false, false, false, false}, "a frame after the release");
    // With nothing held, a release is ignored and raises no flag.
    input.ReleasePointer();
    check({false, false, false, false, false}, "released again");
    // The position outlasts the release, and below it follows a move made with no button down.
    EXPECT_EQ(input.pointerPosition(), (Vec3{1.0f, 2.0f, 0.0f}));
    input.MovePointer({4.0f, 0.0f, 0.0f});
    EXPECT_EQ(input.pointerPosition(), (Vec3{4.0f, 0.0f, 0.0f}));
}

// Sees the input flags from inside the frame, as game code does.
class InputReader : public Component {
  public:
    // One entry for each Update, so the index is the step and a flag seen twice or missed shows at
    // its place.
    std::vector<bool> pressed;
    std::vector<bool> keyDown;
    void Update() override {
        pressed.push_back(world().input().pointerPressedThisFrame());
        keyDown.push_back(world().input().KeyDown("Z"));
    }
};

TEST(Input, GameCodeSeesAPressInExactlyOneFrame) {
    World world;
    InputReader& reader = world.CreateObject("reader").AddComponent<InputReader>();
    // A frame before the press, which gives the leading false in both lists.
    world.Step(kFrame);

    world.input().PressPointer({});
    world.input().PressKey("Z");
    // The flags must still be up while this step runs Update, and down again by the next one.
    world.Step(kFrame);
    world.Step(kFrame);

    EXPECT_EQ(reader.pressed, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(reader.keyDown, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace engine
