// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/World.hpp"

namespace engine {
namespace {

// One step's worth of time: a delay of half a second comes to 30 steps of this length.
constexpr float kFrame = 1.0f / 60.0f;

using Journal = std::vector<std::string>;

// Writes every lifecycle hook it receives, with its name, into a shared journal.
class Probe : public Component {
  public:
    // The journal is held by reference and is still written to while the World is torn down, so
    // each test declares the Journal before the World and it is destroyed after it.
    Probe(Journal& journal, std::string name) : journal_(journal), name_(std::move(name)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    // Joins name and hook with a dot, so a probe named "p" writes "p.Awake"; the tests compare
    // these strings exactly and in order.
    void Note(const char* hook) { journal_.push_back(name_ + "." + hook); }
    Journal& journal_;
    std::string name_;
};

// Says in which frame Start and each Update ran.
class FrameProbe : public Component {
  public:
    // Stays -1 until Start has run. No real frame has that number, since the updates of a world's
    // first step see frame 1.
    std::int64_t startFrame = -1;
    std::vector<std::int64_t> updateFrames;
    void Start() override { startFrame = world().frame(); }
    void Update() override { updateFrames.push_back(world().frame()); }
};

// Has no hooks and no state, so it serves as something to look up by class without adding lines to
// a journal.
class Marker : public Component {};

// Awake and OnEnable run inside AddComponent, while Start waits for the first step and comes just
// before the first Update. Hiding and showing bring OnDisable and OnEnable at once but no second
// Start, and destruction goes through OnDisable before OnDestroy. The steps taken while hidden and
// after destruction add nothing to the journal.
TEST(WorldLifecycle, HooksRunInOrderOverAComponentsLife) {
    Journal journal;
    World world;
    GameObject& object = world.CreateObject("thing");
    object.AddComponent<Probe>(journal, "p");
    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable"}));

    world.Step(kFrame);
    world.Step(kFrame);
    object.SetActive(false);
    world.Step(kFrame);
    object.SetActive(true);
    world.Step(kFrame);
    world.DestroyImmediate(object);
    world.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.Update", "p.Update", "p.OnDisable",
                                "p.OnEnable", "p.Update", "p.OnDisable", "p.OnDestroy"}));
}

// The starts form a pass of their own: a, b and c have all started before a updates for the first
// time. Components on one object follow the order they were added in, so c comes after b.
TEST(WorldLifecycle, ComponentsRunInCreationOrderEachFrame) {
    Journal journal;
    World world;
    world.CreateObject("first").AddComponent<Probe>(journal, "a");
    GameObject& second = world.CreateObject("second");
    second.AddComponent<Probe>(journal, "b");
    second.AddComponent<Probe>(journal, "c");
    // Drops the Awake and OnEnable lines written by AddComponent, so that the comparison covers
    // only what the steps do.
    journal.clear();

    world.Step(kFrame);
    world.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"a.Start", "b.Start", "c.Start", "a.Update", "b.Update", "c.Update",
                                "a.Update", "b.Update", "c.Update"}));
}

// Adds a FrameProbe to a new object during its own Update in the chosen frame.
class Spawner : public Component {
  public:
    std::int64_t spawnFrame = 0;
    FrameProbe* spawned = nullptr;
    // Creates an object while the world is going through its updates, so the frame loop has to
    // bear its set of components growing under it.
    void Update() override {
        if (world().frame() == spawnFrame) spawned = &world().CreateObject("late").AddComponent<FrameProbe>();
    }
};

TEST(WorldLifecycle, AComponentMadeDuringUpdateStartsInTheNextStep) {
    World world;
    Spawner& spawner = world.CreateObject("spawner").AddComponent<Spawner>();
    spawner.spawnFrame = 2;

    // Frame 2 makes the probe after that frame's starts have been run, so it neither starts nor
    // updates there. It starts in frame 3 and, with four steps in all, updates in frames 3 and 4.
    for (int i = 0; i < 4; ++i) world.Step(kFrame);

    ASSERT_NE(spawner.spawned, nullptr);
    EXPECT_EQ(spawner.spawned->startFrame, 3);
    EXPECT_EQ(spawner.spawned->updateFrames, (std::vector<std::int64_t>{3, 4}));
}

// Does something to the world in its Update in the chosen frame.
class Meddler : public Component {
  public:
    // Updates see frames from 1 upwards, so the default 0 never matches. That matters because act
    // is empty until a test sets it, and calling an empty std::function throws.
    std::int64_t frame = 0;
    std::function<void()> act;
    void Update() override {
        if (world().frame() == frame) act();
    }
};

// The frame loop skips the updaters that would not run, found once and found again only after one is
// shown, hidden, made or destroyed; a change made by an update still counts in the same frame.
TEST(WorldLifecycle, AnUpdateThatShowsHidesOrDestroysOthersIsSeenInTheSameFrame) {
    struct Case {
        const char* name;
        bool laterStartsHidden;
        std::function<void(GameObject& earlier, GameObject& later)> act;
        // Also holds the hooks that the change itself sets off. Nothing marks where one frame
        // ends: in the first case "e.Update", "l.OnDisable" belong to the acting frame and the
        // last "e.Update" to the one after.
        Journal frameTwo;  // the updates of the frame the meddler acts in, and of the next
    };
    // The expected lists turn on whether the target's turn has passed. The later object loses or
    // gains its update in the very frame of the change, while the earlier one has already updated
    // and first misses the next frame.
    const std::vector<Case> cases = {
        {"hides the later one",
         false,
         [](GameObject&, GameObject& later) { later.SetActive(false); },
         {"e.Update", "l.OnDisable", "e.Update"}},
        {"shows the later one again",
         true,
         [](GameObject&, GameObject& later) { later.SetActive(true); },
         {"e.Update", "l.OnEnable", "l.Update", "e.Update", "l.Update"}},
        {"destroys the later one",
         false,
         [](GameObject&, GameObject& later) { later.world().DestroyImmediate(later); },
         {"e.Update", "l.OnDisable", "l.OnDestroy", "e.Update"}},
        {"hides the earlier one",
         false,
         [](GameObject& earlier, GameObject&) { earlier.SetActive(false); },
         {"e.Update", "e.OnDisable", "l.Update", "l.Update"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        World world;
        // The creation order earlier, meddler, later is also the update order, which puts one
        // target on each side of the meddler. Changing it would change what each case means.
        GameObject& earlier = world.CreateObject("earlier");
        earlier.AddComponent<Probe>(journal, "e");
        Meddler& meddler = world.CreateObject("meddler").AddComponent<Meddler>();
        GameObject& later = world.CreateObject("later");
        later.AddComponent<Probe>(journal, "l");
        world.Step(kFrame);
        // Hidden only after a first step, so that its Start is already behind it; otherwise
        // showing it again would bring an "l.Start" into the expected journal.
        if (c.laterStartsHidden) later.SetActive(false);
        world.Step(kFrame);
        journal.clear();

        // Between steps frame() gives the number of the last step, here 2, so the meddler acts in
        // the next one, frame 3, and the journal covers frames 3 and 4.
        meddler.frame = world.frame() + 1;
        // Captures by reference, which holds because both objects and the case outlive the two
        // steps below.
        meddler.act = [&] { c.act(earlier, later); };
        world.Step(kFrame);
        world.Step(kFrame);
        EXPECT_EQ(journal, c.frameTwo);
    }
}

// Hiding the parent leaves the child's own flag alone and changes only its state in the hierarchy.
// The child's hooks run within SetActive, and after it is shown again it goes straight on to
// Update, as its Start ran in the first step.
TEST(WorldLifecycle, HidingAParentDisablesItsChildrenAndStartRunsOnce) {
    Journal journal;
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    child.AddComponent<Probe>(journal, "c");
    world.Step(kFrame);
    journal.clear();

    parent.SetActive(false);
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    world.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"c.OnDisable"}));

    parent.SetActive(true);
    world.Step(kFrame);
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnEnable", "c.Update"}));
}

// Showing a parent reaches only children whose own flag is on. The hooks from the set-up,
// including the OnDisable of the child's own hiding, are cleared first, so a single line in the
// journal would mean the child was woken.
TEST(WorldLifecycle, AChildHiddenByItselfStaysQuietWhenItsParentIsShown) {
    Journal journal;
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    child.AddComponent<Probe>(journal, "c");
    child.SetActive(false);
    parent.SetActive(false);
    journal.clear();

    parent.SetActive(true);
    world.Step(kFrame);

    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(child.activeInHierarchy());
}

TEST(WorldLifecycle, AComponentDisabledBeforeItsFirstFrameStartsWhenEnabledAgain) {
    World world;
    GameObject& object = world.CreateObject("thing");
    FrameProbe& probe = object.AddComponent<FrameProbe>();
    // Awake has already run by now, but Start has not. Disabling holds Start back rather than
    // dropping it: two steps pass as frames 1 and 2, and once enabled the probe starts in frame 3.
    probe.SetEnabled(false);
    world.Step(kFrame);
    world.Step(kFrame);
    EXPECT_EQ(probe.startFrame, -1);
    EXPECT_TRUE(probe.updateFrames.empty());

    probe.SetEnabled(true);
    world.Step(kFrame);
    world.Step(kFrame);

    EXPECT_EQ(probe.startFrame, 3);
    EXPECT_EQ(probe.updateFrames, (std::vector<std::int64_t>{3, 4}));
}

TEST(WorldLifecycle, AComponentOnAHiddenObjectWakesWhenTheObjectIsShown) {
    Journal journal;
    World world;
    GameObject& object = world.CreateObject("thing");
    object.SetActive(false);
    // On a hidden object even Awake is put off, so AddComponent writes nothing. SetActive(true)
    // then brings Awake and OnEnable, and the next step Start and Update.
    object.AddComponent<Probe>(journal, "p");
    world.Step(kFrame);
    EXPECT_TRUE(journal.empty());

    object.SetActive(true);
    world.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"p.Awake", "p.OnEnable", "p.Start", "p.Update"}));
}

// OnDisable and OnDestroy answer an earlier OnEnable and Awake. This component never awoke, so its
// destruction is silent.
TEST(WorldLifecycle, AnObjectNeverShownIsDestroyedWithoutHooks) {
    Journal journal;
    World world;
    GameObject& object = world.CreateObject("thing");
    object.SetActive(false);
    object.AddComponent<Probe>(journal, "p");

    world.DestroyImmediate(object);
    world.Step(kFrame);

    EXPECT_TRUE(journal.empty());
}

TEST(WorldLifecycle, AComponentAddedToADestroyedObjectNeverRuns) {
    Journal journal;
    World world;
    GameObject& object = world.CreateObject("thing");
    world.DestroyImmediate(object);
    // The reference can still be used here because a destroyed object keeps its memory until the
    // next step. The new component gets no hook at all, not even Awake.
    object.AddComponent<Probe>(journal, "p");

    world.Step(kFrame);
    world.Step(kFrame);  // the object's memory is gone by now; the world must not reach its components

    EXPECT_TRUE(journal.empty());
}

// Leaves something behind when it goes, as an effect spawned by a card that is consumed.
class LeavesAnEffect : public Component {
  public:
    // Keeps references to both the journal and the caller's Ref, so both have to outlive the World
    // whose teardown runs OnDestroy.
    LeavesAnEffect(Journal& journal, Ref<GameObject>& effect) : journal_(journal), effect_(effect) {}
    // The new object awakes and is enabled at once, even though its maker is being destroyed.
    // Storing it in the Ref lets the test ask afterwards whether it is gone.
    void OnDestroy() override {
        GameObject& effect = world().CreateObject("effect");
        effect.AddComponent<Probe>(journal_, "effect");
        effect_ = effect;
    }

  private:
    Journal& journal_;
    Ref<GameObject>& effect_;
};

// The inner block ends the World while the journal and the Ref live on, so the results of its
// destructor can be checked. Tearing down the card makes the effect, which must then be destroyed
// in turn; it shows no Start or Update because no step follows.
TEST(WorldLifecycle, ObjectsMadeWhileTheWorldIsTornDownAreDestroyedToo) {
    Journal journal;
    Ref<GameObject> effect;
    {
        World world;
        world.CreateObject("card").AddComponent<LeavesAnEffect>(journal, effect);
        world.Step(kFrame);
    }
    // The Ref turns false once its object is destroyed, and may be asked even after the World
    // itself has gone.
    EXPECT_FALSE(effect);
    EXPECT_EQ(journal, (Journal{"effect.Awake", "effect.OnEnable", "effect.OnDisable", "effect.OnDestroy"}));
}

// Adds a sibling component from its OnDestroy, which must not disturb the destruction under way.
class AddsWhileDying : public Component {
  public:
    explicit AddsWhileDying(Journal& journal) : journal_(journal) {}
    // The object also gains a component at this earlier stage, so both hooks of the destruction
    // see it change under them.
    void OnDisable() override { gameObject().AddComponent<Marker>(); }
    void OnDestroy() override {
        // Several additions in a row give a component list that is being walked more chance to
        // move in memory; a single one might fit into spare room and show nothing.
        for (int i = 0; i < 8; ++i) gameObject().AddComponent<Probe>(journal_, "late");
    }

  private:
    Journal& journal_;
};

// The probe "p" comes after the component that meddles, so it must still get its OnDisable and
// OnDestroy, once each. No "late" line may appear, neither during the destruction nor in the two
// steps after it.
TEST(WorldLifecycle, ComponentsAddedDuringDestructionNeverRun) {
    Journal journal;
    World world;
    GameObject& object = world.CreateObject("thing");
    object.AddComponent<AddsWhileDying>(journal);
    object.AddComponent<Probe>(journal, "p");
    world.Step(kFrame);
    journal.clear();

    world.DestroyImmediate(object);
    world.Step(kFrame);
    world.Step(kFrame);

    EXPECT_EQ(journal, (Journal{"p.OnDisable", "p.OnDestroy"}));
}

// Counts what a channel delivers while the component is enabled.
class Listener : public Component {
  public:
    // The channel is kept by reference and has to outlive the component; the test declares it
    // before the World for that reason.
    explicit Listener(Channel<int>& channel) : channel_(channel) {}
    std::vector<int> heard;
    void OnEnable() override {
        // Subscribes afresh at each enabling and has no OnDisable to undo it, so it relies on
        // Listen to end the subscription. If the old one stayed, a value raised after enabling
        // again would be heard twice.
        Listen(channel_, [this](int value) { heard.push_back(value); });
    }

  private:
    Channel<int>& channel_;
};

// Odd values are raised while the listener is enabled and shown, even ones while it is disabled
// (2), hidden (4) or destroyed (6), so exactly 1, 3 and 5 should arrive.
TEST(WorldLifecycle, ListenSubscriptionsEndWhenTheComponentIsDisabledOrHidden) {
    Channel<int> channel;
    World world;
    GameObject& object = world.CreateObject("listener");
    Listener& listener = object.AddComponent<Listener>(channel);

    channel.Raise(1);
    listener.SetEnabled(false);
    channel.Raise(2);
    listener.SetEnabled(true);
    channel.Raise(3);
    object.SetActive(false);
    channel.Raise(4);
    object.SetActive(true);
    channel.Raise(5);
    world.DestroyImmediate(object);
    channel.Raise(6);

    // Reading the listener after DestroyImmediate works only because no step has run since; the
    // next one would free it.
    EXPECT_EQ(listener.heard, (std::vector<int>{1, 3, 5}));
    // Shows that the subscription was really removed, not just kept from delivering.
    EXPECT_EQ(channel.SubscriberCount(), 0u);
}

// --------------------------------------------------------------- templates

// Checks in its Awake that its sibling component already exists, as a template's components rely on.
class NeedsMarker : public Component {
  public:
    bool sawMarker = false;
    bool enabledSeen = false;
    void Awake() override { sawMarker = gameObject().GetComponent<Marker>() != nullptr; }
    void OnEnable() override { enabledSeen = true; }
};

// In both objects Marker is added after NeedsMarker, and the root's comes last of all, after Face
// is built. An Awake run inside AddComponent would therefore find no sibling; it has to wait until
// the whole builder has returned.
void RegisterCard(World& world) {
    world.RegisterTemplate(4107, "Card", [](GameObject& root) {
        root.setTag("Card");
        root.AddComponent<NeedsMarker>();
        GameObject& face = root.world().CreateObject("Face", &root);
        face.setLocalPosition({0.0f, 0.5f, 0.0f});
        face.AddComponent<NeedsMarker>();
        face.AddComponent<Marker>();
        root.AddComponent<Marker>();
    });
}

TEST(WorldTemplates, InstantiateByIdOrNameBuildsTheWholeTreeBeforeAnyAwake) {
    World world;
    RegisterCard(world);
    const TemplateRef byName = world.FindTemplate("Card");
    EXPECT_EQ(byName, TemplateRef{4107});
    EXPECT_EQ(world.TemplateName(byName), "Card");

    // Both cards are made before the loop body first runs, one by id and one by name, and have to
    // come out alike.
    for (GameObject* card : {world.Instantiate(TemplateRef{4107}), world.Instantiate("Card")}) {
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->name(), "Card");
        EXPECT_TRUE(card->CompareTag("Card"));
        EXPECT_EQ(card->templateId(), 4107);
        ASSERT_NE(card->GetComponent<NeedsMarker>(), nullptr);
        EXPECT_TRUE(card->GetComponent<NeedsMarker>()->sawMarker);
        GameObject* face = card->FindChild("Face");
        ASSERT_NE(face, nullptr);
        EXPECT_TRUE(face->GetComponent<NeedsMarker>()->sawMarker);
        // Only the root carries the template's id; objects that the builder creates under it keep
        // 0.
        EXPECT_EQ(face->templateId(), 0);
    }
}

// A failed lookup gives an empty ref, an empty name or a null pointer, so callers have to check.
// The empty root list shows that no half-made object stays behind, and that registering a template
// builds nothing.
TEST(WorldTemplates, UnknownTemplatesMakeNothing) {
    World world;
    RegisterCard(world);
    EXPECT_FALSE(world.FindTemplate("Nope"));
    EXPECT_EQ(world.TemplateName(TemplateRef{1}), "");
    EXPECT_EQ(world.Instantiate(TemplateRef{1}), nullptr);
    EXPECT_EQ(world.Instantiate("Nope"), nullptr);
    EXPECT_TRUE(world.Roots().empty());
}

TEST(WorldTemplates, InstantiateAtAWorldPositionUnderAScaledParent) {
    World world;
    RegisterCard(world);
    GameObject& board = world.CreateObject("Board");
    board.setLocalPosition({10.0f, 0.0f, 0.0f});
    board.setLocalScale({2.0f, 2.0f, 1.0f});

    // The position is a world position even with a parent, so it is turned into a local one: (4 -
    // 10) / 2 = -3 and 2 / 2 = 1. Face sits 0.5 above the card, which the board's scale doubles to
    // 1, hence its world y of 3.
    GameObject* card = world.Instantiate(world.FindTemplate("Card"), &board, {4.0f, 2.0f, 0.0f});

    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->parent(), &board);
    EXPECT_EQ(card->position(), (Vec3{4.0f, 2.0f, 0.0f}));
    EXPECT_EQ(card->localPosition(), (Vec3{-3.0f, 1.0f, 0.0f}));
    EXPECT_EQ(card->FindChild("Face")->position(), (Vec3{4.0f, 3.0f, 0.0f}));
}

TEST(WorldTemplates, ComponentsEnabledDuringABuildStillWaitForTheWholeTemplate) {
    World world;
    world.RegisterTemplate(9, "Toggled", [](GameObject& root) {
        NeedsMarker& needs = root.AddComponent<NeedsMarker>();
        // Turning the component off and on again must not wake it on the spot, since the Marker it
        // looks for is added only afterwards.
        needs.SetEnabled(false);
        needs.SetEnabled(true);
        root.AddComponent<Marker>();
    });

    GameObject* object = world.Instantiate("Toggled");

    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->GetComponent<NeedsMarker>()->sawMarker);
    EXPECT_TRUE(object->GetComponent<NeedsMarker>()->enabledSeen);
}

// Awake depends on the object being active, not on the component being enabled. A component
// switched off in the builder therefore awakes with the rest and only its OnEnable is left out.
TEST(WorldTemplates, AComponentDisabledInTheBuildAwakesButIsNotEnabled) {
    World world;
    world.RegisterTemplate(10, "Quiet", [](GameObject& root) {
        root.AddComponent<NeedsMarker>().SetEnabled(false);
        root.AddComponent<Marker>();
    });

    GameObject* object = world.Instantiate("Quiet");

    const NeedsMarker* needs = object->GetComponent<NeedsMarker>();
    EXPECT_TRUE(needs->sawMarker);
    EXPECT_FALSE(needs->enabledSeen);
    EXPECT_FALSE(needs->isActiveAndEnabled());
}

// --------------------------------------------------------------- objects

TEST(WorldObjects, DestroyTakesEffectAtOnceAtTheEndOfTheFrameOrAfterADelay) {
    struct Case {
        const char* name;
        int kind;  // 0 at once, 1 end of frame, 2 after half a second
        int framesStillThere;
    };
    // Half a second at 60 steps a second makes 30 steps. The object still updates in the step that
    // removes it, so the number of updates equals the number of steps it lasted.
    const Case cases[] = {{"immediate", 0, 0}, {"end of frame", 1, 1}, {"delayed", 2, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        World world;
        GameObject& object = world.CreateObject("doomed");
        object.AddComponent<Probe>(journal, "p");
        world.Step(kFrame);
        journal.clear();

        if (c.kind == 0) world.DestroyImmediate(object);
        if (c.kind == 1) world.Destroy(object);
        if (c.kind == 2) world.Destroy(object, 0.5f);

        int frames = 0;
        // The limit of 100 steps keeps a destruction that never comes from hanging the test; the
        // count then fails the comparison below.
        while (world.Find("doomed") != nullptr && frames < 100) {
            world.Step(kFrame);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesStillThere);
        EXPECT_EQ(journal.back(), "p.OnDestroy");
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.OnDestroy"), 1);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "p.Update"), c.framesStillThere);
    }
}

TEST(WorldObjects, DestroyingAParentDestroysItsChildrenAndLeavesSiblings) {
    Journal journal;
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& doomed = world.CreateObject("doomed", &root);
    GameObject& kept = world.CreateObject("kept", &root);
    world.CreateObject("grandchild", &doomed).AddComponent<Probe>(journal, "g");

    // Destruction goes down the tree, so the grandchild's hooks run although only its parent was
    // named. No step follows, which is why doomed can still be read at the end.
    world.DestroyImmediate(doomed);

    EXPECT_EQ(journal, (Journal{"g.Awake", "g.OnEnable", "g.OnDisable", "g.OnDestroy"}));
    EXPECT_EQ(root.children(), (GameObject::ChildList{&kept}));
    EXPECT_EQ(world.Find("grandchild"), nullptr);
    EXPECT_FALSE(doomed.activeInHierarchy());
}

TEST(WorldObjects, NameTagAndActiveFlags) {
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent);
    EXPECT_EQ(child.tag(), "Untagged");
    child.setName("renamed");
    child.setTag("Cell");
    EXPECT_EQ(child.name(), "renamed");
    EXPECT_TRUE(child.CompareTag("Cell"));
    EXPECT_FALSE(child.CompareTag("Card"));

    struct Case {
        bool parentActive, childActive, childInHierarchy;
    };
    // The four rows are the truth table of "and": a child is active in the hierarchy only if both
    // flags are on. Each row sets both flags, so nothing depends on the row before.
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false},
                         Case{false, false, false}}) {
        parent.SetActive(c.parentActive);
        child.SetActive(c.childActive);
        EXPECT_EQ(child.activeSelf(), c.childActive);
        EXPECT_EQ(child.activeInHierarchy(), c.childInHierarchy) << c.parentActive << c.childActive;
    }
}

TEST(WorldObjects, WorldPositionAndScaleComposeThroughTheHierarchy) {
    World world;
    GameObject& board = world.CreateObject("board");
    board.setLocalPosition({1.0f, 2.0f, 0.0f});
    board.setLocalScale({2.0f, 4.0f, 1.0f});
    GameObject& cell = world.CreateObject("cell", &board);
    cell.setLocalPosition({1.0f, 1.0f, 0.5f});
    cell.setLocalScale({0.5f, 0.5f, 1.0f});

    // World position is the parent's position plus its scale times the local one, axis by axis: 1
    // + 2 * 1 = 3, 2 + 4 * 1 = 6, 0 + 1 * 0.5 = 0.5. Scales multiply: 2 * 0.5 = 1 and 4 * 0.5 = 2.
    EXPECT_EQ(cell.position(), (Vec3{3.0f, 6.0f, 0.5f}));
    EXPECT_EQ(cell.lossyScale(), (Vec3{1.0f, 2.0f, 1.0f}));

    // Goes the other way and stores a local position: (5 - 1) / 2 = 2 and (2 - 2) / 4 = 0.
    cell.setPosition({5.0f, 2.0f, 0.0f});
    EXPECT_EQ(cell.localPosition(), (Vec3{2.0f, 0.0f, 0.0f}));
    EXPECT_EQ(cell.position(), (Vec3{5.0f, 2.0f, 0.0f}));
}

TEST(WorldObjects, SetParentKeepsTheWorldPlacementOrTheLocalOne) {
    struct Case {
        bool keepWorld;
        Vec3 localPosition, localScale, worldPosition;
    };
    // Keeping the world placement recomputes the local one: (6 - 10) / 2 = -2, 2 / 2 = 1, and
    // scale 1 / 2 = 0.5. Keeping the local one moves the card in the world: 10 + 2 * 6 = 22 and 0
    // + 2 * 2 = 4.
    const Case cases[] = {
        {true, {-2.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 1.0f}, {6.0f, 2.0f, 0.0f}},
        {false, {6.0f, 2.0f, 0.0f}, {1.0f, 1.0f, 1.0f}, {22.0f, 4.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keepWorld);
        World world;
        GameObject& board = world.CreateObject("board");
        board.setLocalPosition({10.0f, 0.0f, 0.0f});
        board.setLocalScale({2.0f, 2.0f, 1.0f});
        GameObject& card = world.CreateObject("card");
        card.setLocalPosition({6.0f, 2.0f, 0.0f});

        card.SetParent(&board, c.keepWorld);

        EXPECT_EQ(card.parent(), &board);
        EXPECT_EQ(board.children(), (GameObject::ChildList{&card}));
        EXPECT_EQ(card.localPosition(), c.localPosition);
        EXPECT_EQ(card.localScale(), c.localScale);
        EXPECT_EQ(card.position(), c.worldPosition);
    }
}

TEST(WorldObjects, ReparentingMovesTheChildAndCanHideOrShowIt) {
    Journal journal;
    World world;
    GameObject& shown = world.CreateObject("shown");
    GameObject& hidden = world.CreateObject("hidden");
    hidden.SetActive(false);
    GameObject& card = world.CreateObject("card", &shown);
    card.AddComponent<Probe>(journal, "c");
    journal.clear();

    // Moving under a hidden parent disables the card within the call, and moving it out to the top
    // level with nullptr enables it again; no step is needed for either.
    card.SetParent(&hidden);
    EXPECT_TRUE(shown.children().empty());
    EXPECT_EQ(hidden.children(), (GameObject::ChildList{&card}));
    card.SetParent(nullptr);

    EXPECT_EQ(card.parent(), nullptr);
    EXPECT_EQ(journal, (Journal{"c.OnDisable", "c.OnEnable"}));
}

TEST(WorldObjects, SetParentRefusesToMakeACycle) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root);

    // The call is refused as a whole, leaving both links as they were. With a cycle, a walk up the
    // parents, such as one to work out a world position, would never end.
    root.SetParent(&child);

    EXPECT_EQ(root.parent(), nullptr);
    EXPECT_EQ(child.parent(), &root);
    EXPECT_EQ(root.position(), (Vec3{}));
}

TEST(WorldObjects, SetParentOntoADestroyedObjectIsRefused) {
    World world;
    GameObject& cell = world.CreateObject("cell");
    GameObject& card = world.CreateObject("card");
    card.setLocalPosition({1.0f, 2.0f, 0.0f});
    world.DestroyImmediate(cell);

    // The cell's memory lasts only until the next step, so accepting it as a parent would leave
    // the card pointing at freed memory. The card stays at the top level, where it was.
    card.SetParent(&cell);
    world.Step(kFrame);  // frees the cell

    EXPECT_EQ(card.parent(), nullptr);
    EXPECT_EQ(card.position(), (Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(world.Roots(), (std::vector<GameObject*>{&card}));
}

TEST(WorldObjects, GetComponentAndGetComponentInChildren) {
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& hiddenChild = world.CreateObject("hidden", &root);
    GameObject& shownChild = world.CreateObject("shown", &root);
    Marker& hiddenMarker = hiddenChild.AddComponent<Marker>();
    hiddenChild.SetActive(false);
    GameObject& grandchild = world.CreateObject("grandchild", &shownChild);
    Marker& shownMarker = grandchild.AddComponent<Marker>();

    EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
    EXPECT_EQ(grandchild.GetComponent<Marker>(), &shownMarker);
    // Asking for a base class finds a component of a derived one.
    EXPECT_EQ(grandchild.GetComponent<Component>(), &shownMarker);
    // Hidden objects are passed over unless true is given. With it, the hidden child wins because
    // it comes before the shown one. The rule covers the starting object too, so asking the hidden
    // child itself finds nothing.
    EXPECT_EQ(root.GetComponentInChildren<Marker>(), &shownMarker);
    EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &hiddenMarker);
    EXPECT_EQ(hiddenChild.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetComponentInChildren<FrameProbe>(true), nullptr);
}

// Hammer and Saw share the base Tool but are unrelated to each other, which lets the lookups below
// tell "same base" from "same class".
class Tool : public Component {};
class Hammer : public Tool {};
class Saw : public Tool {};
// Inherits its Update from FrameProbe rather than declaring one.
class InheritedProbe : public FrameProbe {};

TEST(WorldObjects, GetComponentAnswersForEachClassThroughItsBases) {
    World world;
    GameObject& bench = world.CreateObject("bench");
    // Each object gets a Marker first, so a lookup meets a component that is not a Tool before it
    // reaches one that is.
    bench.AddComponent<Marker>();
    Saw& saw = bench.AddComponent<Saw>();
    GameObject& box = world.CreateObject("box");
    box.AddComponent<Marker>();
    Hammer& hammer = box.AddComponent<Hammer>();
    GameObject& empty = world.CreateObject("empty");
    empty.AddComponent<Marker>();

    // Asked in an order that would mix up answers remembered per asking class instead of per class.
    EXPECT_EQ(bench.GetComponent<Tool>(), &saw);
    EXPECT_EQ(box.GetComponent<Tool>(), &hammer);
    EXPECT_EQ(empty.GetComponent<Tool>(), nullptr);
    EXPECT_EQ(bench.GetComponent<Hammer>(), nullptr);
    EXPECT_EQ(box.GetComponent<Hammer>(), &hammer);
    // The conversion gives null for a class the component does not derive from, and the same
    // component when asked for one of its bases.
    EXPECT_EQ(GameObject::As<Saw>(&hammer), nullptr);
    EXPECT_EQ(GameObject::As<Tool>(&saw), &saw);
}

TEST(WorldLifecycle, AnUpdateInheritedFromAParentClassStillRuns) {
    World world;
    auto& probe = world.CreateObject("probe").AddComponent<InheritedProbe>();
    world.Step(kFrame);
    world.Step(kFrame);
    // InheritedProbe declares no Update of its own, so a test of that class's own members alone
    // would wrongly leave it out of the frame loop.
    EXPECT_EQ(probe.updateFrames, (std::vector<std::int64_t>{1, 2}));
}

TEST(WorldObjects, FindSeesShownObjectsAndFindAllCanSeeHiddenOnes) {
    World world;
    GameObject& hiddenParent = world.CreateObject("parent");
    GameObject& first = world.CreateObject("Cell", &hiddenParent);
    GameObject& second = world.CreateObject("Cell");
    GameObject& third = world.CreateObject("Cell");
    // Of the three cells only the second is shown: the first is hidden through its parent though
    // its own flag is on, the third by its own flag.
    hiddenParent.SetActive(false);
    third.SetActive(false);

    EXPECT_EQ(world.Find("Cell"), &second);
    EXPECT_EQ(world.Find("Missing"), nullptr);
    EXPECT_EQ(world.FindAll("Cell"), (std::vector<GameObject*>{&second}));
    EXPECT_EQ(world.FindAll("Cell", true), (std::vector<GameObject*>{&first, &second, &third}));

    // The destroyed cell drops out of both searches at once, without a step. Find then gives null,
    // because the two cells left are hidden.
    world.DestroyImmediate(second);
    EXPECT_EQ(world.Find("Cell"), nullptr);
    EXPECT_EQ(world.FindAll("Cell", true), (std::vector<GameObject*>{&first, &third}));
}

// --------------------------------------------------------------- scenes

TEST(WorldScenes, LoadingASceneAtTheEndOfTheFrameKeepsOnlyPersistentObjects) {
    World world;
    world.RegisterScene(0, [](World& w) { w.CreateObject("Menu"); });
    world.RegisterScene(1, [](World& w) { w.CreateObject("Board").AddComponent<Marker>(); });
    // Builds its scene at once, so "Menu" can be found below without a step.
    world.StartScene(0);
    GameObject& keeper = world.CreateObject("Audio");
    world.CreateObject("Child", &keeper);
    // Asked for a child, yet the whole tree it belongs to is kept: its parent "Audio" must survive
    // the load as well.
    world.DontDestroyOnLoad(*keeper.FindChild("Child"));
    // A Ref rather than a plain pointer, so that it can still be asked about the object after the
    // load has destroyed it.
    const Ref<GameObject> menu = world.Find("Menu");
    ASSERT_TRUE(menu);

    // Only puts in the request. The old scene stays active and its objects alive until the end of
    // the next step, so code running in that frame can still use them.
    world.LoadScene(1);
    EXPECT_EQ(world.activeScene(), 0);
    EXPECT_TRUE(menu);
    world.Step(kFrame);

    EXPECT_EQ(world.activeScene(), 1);
    EXPECT_FALSE(menu);
    ASSERT_NE(world.Find("Board"), nullptr);
    EXPECT_NE(world.Find("Board")->GetComponent<Marker>(), nullptr);
    EXPECT_NE(world.Find("Audio"), nullptr);
    EXPECT_NE(world.Find("Child"), nullptr);
}

}  // namespace
}  // namespace engine
