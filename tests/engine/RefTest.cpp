// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/World.hpp"

namespace engine {
namespace {

// Checks that a Ref follows its target for exactly as long as the target lives and reads as empty
// afterwards. The tests destroy objects at once, at the end of a frame or after a delay, then step
// the World and look at references taken beforehand. Raw C++ references to the same objects are
// used only while the object is alive or its address alone is needed. The rest covers handles
// whose slot is used again, references that outlive their World, and equality.
constexpr float kFrame = 1.0f / 60.0f;

class Part : public Component {};
class DerivedPart : public Part {};

// Checks, from inside the frame, whether the watched references still read as alive.
class Watcher : public Component {
  public:
    std::function<void()> onUpdate;
    void Update() override {
        // Calling an empty std::function would throw, so a Watcher without a callback does
        // nothing.
        if (onUpdate) onUpdate();
    }
};

TEST(Ref, EmptyAndNullReferencesReadAsEmpty) {
    const Ref<GameObject> none;
    const Ref<Part> null = nullptr;
    EXPECT_FALSE(none);
    EXPECT_EQ(none.get(), nullptr);
    EXPECT_FALSE(null);
    EXPECT_EQ(none.handle(), ObjectHandle{});
    EXPECT_EQ(ObjectHandle{}.Get(), nullptr);
}

TEST(Ref, ReferencesGoEmptyExactlyWhenDestructionTakesEffect) {
    struct Case {
        const char* name;
        std::function<void(World&, GameObject&)> destroy;
        // The number of Step calls for which the references still read as alive: 0.25 s at 60
        // frames a second is 15.
        int aliveFrames;
    };
    const Case cases[] = {
        {"immediate", [](World& w, GameObject& o) { w.DestroyImmediate(o); }, 0},
        {"end of frame", [](World& w, GameObject& o) { w.Destroy(o); }, 1},
        {"zero delay", [](World& w, GameObject& o) { w.Destroy(o, 0.0f); }, 1},
        {"quarter second", [](World& w, GameObject& o) { w.Destroy(o, 0.25f); }, 15},
        {"one second", [](World& w, GameObject& o) { w.Destroy(o, 1.0f); }, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        GameObject& parent = world.CreateObject("parent");
        GameObject& child = world.CreateObject("child", &parent);
        GameObject& grandchild = world.CreateObject("grandchild", &child);
        // Only the parent is destroyed below, so these references show that its grandchild and its
        // child's component go with it in the same frame.
        const Ref<GameObject> parentRef = parent;
        const Ref<GameObject> grandchildRef = grandchild;
        const Ref<Part> partRef = child.AddComponent<Part>();
        const Ref<Component> asComponent = partRef;
        world.Step(kFrame);

        c.destroy(world, parent);
        int frames = 0;
        // The limit ends the loop if the destruction never comes; the frame count then fails the
        // check below.
        while (parentRef && frames < 200) {
            EXPECT_TRUE(grandchildRef);
            EXPECT_TRUE(partRef);
            EXPECT_EQ(partRef.get(), child.GetComponent<Part>());
            world.Step(kFrame);
            ++frames;
        }

        EXPECT_EQ(frames, c.aliveFrames);
        EXPECT_FALSE(grandchildRef);
        EXPECT_FALSE(partRef);
        EXPECT_FALSE(asComponent);
        EXPECT_EQ(partRef.get(), nullptr);
    }
}

TEST(Ref, ADestroyAtTheEndOfTheFrameLeavesTheObjectAliveForTheRestOfThatFrame) {
    World world;
    GameObject& target = world.CreateObject("target");
    const Ref<GameObject> targetRef = target;
    std::vector<bool> seenByLaterComponent;
    Watcher& destroyer = world.CreateObject("destroyer").AddComponent<Watcher>();
    destroyer.onUpdate = [&] {
        // True during the second Step, so the destruction is asked for in the middle of that
        // frame.
        if (world.frame() == 2) world.Destroy(target);
    };
    Watcher& later = world.CreateObject("later").AddComponent<Watcher>();
    later.onUpdate = [&] { seenByLaterComponent.push_back(static_cast<bool>(targetRef)); };

    for (int i = 0; i < 3; ++i) world.Step(kFrame);

    // The second entry is the point: the target was marked for destruction in frame 2 and still
    // reads as alive there, and is gone in frame 3.
    EXPECT_EQ(seenByLaterComponent, (std::vector<bool>{true, true, false}));
}

TEST(Ref, ADelayedDestroyWaitsInGameTime) {
    World world;
    GameObject& object = world.CreateObject("slow");
    const Ref<GameObject> ref = object;
    world.Destroy(object, 0.5f);
    // Set after the Destroy call, so the delay cannot have been turned into a number of frames
    // beforehand. Each Step now adds 1/120 s of game time, and 0.5 s takes 60 of them.
    world.setTimeScale(0.5f);

    for (int i = 0; i < 59; ++i) world.Step(kFrame);
    EXPECT_TRUE(ref);
    world.setTimeScale(0.0f);
    // These frames add no game time, so the destruction stays exactly one Step away.
    for (int i = 0; i < 100; ++i) world.Step(kFrame);
    EXPECT_TRUE(ref);
    world.setTimeScale(0.5f);
    world.Step(kFrame);
    EXPECT_FALSE(ref);
}

TEST(Ref, AReusedHandleNeverRevivesAnOldReference) {
    World world;
    GameObject& old = world.CreateObject("old");
    const Ref<GameObject> oldRef = old;
    const Ref<Part> oldPart = old.AddComponent<Part>();
    const ObjectHandle oldHandle = old.handle();
    world.DestroyImmediate(old);
    world.Step(kFrame);  // frees the slot

    GameObject& fresh = world.CreateObject("fresh");
    // The new object gets a Part as well, so a reference that looked only at the slot and the type
    // would find one.
    fresh.AddComponent<Part>();

    ASSERT_EQ(fresh.handle().index, oldHandle.index) << "the test needs the slot to be reused";
    // Both handles have the same index, so something besides the index must tell them apart.
    EXPECT_NE(fresh.handle(), oldHandle);
    EXPECT_EQ(oldHandle.Get(), nullptr);
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(oldPart);
    EXPECT_FALSE(oldRef == Ref<GameObject>(fresh));
    EXPECT_EQ(Ref<GameObject>(fresh).get(), &fresh);
}

TEST(Ref, ReferencesOutliveTheirWorld) {
    // Declared outside the block, so it is still there to be asked once the World is gone.
    Ref<GameObject> ref;
    {
        World world;
        ref = world.CreateObject("temporary");
        EXPECT_TRUE(ref);
    }
    EXPECT_FALSE(ref);
}

TEST(Ref, EqualityNamesTheSameTargetAndConversionKeepsIt) {
    World world;
    GameObject& object = world.CreateObject("object");
    DerivedPart& derived = object.AddComponent<DerivedPart>();
    // A second component that is also a Part on the same object. Both give the object's handle, so
    // equality has to compare the component as well as the handle.
    Part& plain = object.AddComponent<Part>();

    const Ref<DerivedPart> derivedRef = derived;
    const Ref<Part> widened = derivedRef;
    EXPECT_EQ(widened.get(), &derived);
    EXPECT_EQ(widened, Ref<Part>(derived));
    EXPECT_FALSE(widened == Ref<Part>(plain));
    EXPECT_EQ(widened.handle(), object.handle());
    EXPECT_EQ(&*widened, &derived);
    EXPECT_EQ(Ref<GameObject>(object), Ref<GameObject>(&object));

    const Ref<GameObject> objectRef = object;
    const Ref<GameObject> kept = objectRef;
    world.DestroyImmediate(object);
    EXPECT_EQ(objectRef, kept) << "references to one dead object still name the same object";
    // A dead reference keeps the identity of its target, so it differs from one that never had a
    // target, though both read as empty.
    EXPECT_FALSE(objectRef == Ref<GameObject>());
}

}  // namespace
}  // namespace engine
