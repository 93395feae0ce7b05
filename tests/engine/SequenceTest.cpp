// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/World.hpp"
#include "support/DestroyCases.hpp"

namespace engine {
namespace {

// Checks when sequences (coroutines returning Co) and delayed Invoke calls run, and what ends
// them. A test starts one on a component, steps the World a known number of times and compares the
// frame numbers logged on each resume or call. Delays run in game time, so the time scale
// stretches or freezes them, and a wait or call never completes in the frame that began it.
// Sequences and calls belong to their host component and end when it is destroyed. Logs and
// counters are passed by pointer or reference, so they have to outlive whatever writes to them.
constexpr float kFrame = 1.0f / 60.0f;

using Frames = std::vector<std::int64_t>;

void StepFrames(World& world, int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) world.Step(dt);
}

class Host : public Component {};

// Counts how often a sequence's frame was torn down, so a test sees that an ended sequence is freed.
struct Guard {
    // Points outside the coroutine, because the count is read after the coroutine's frame, and
    // this guard in it, are gone.
    int* destroyed;
    explicit Guard(int* counter) : destroyed(counter) {}
    // A copy would add one more to the count when it was destroyed.
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;
    ~Guard() { ++*destroyed; }
};

// Lets the tables below choose the kind of wait as plain data.
enum class WaitKind { NextFrame, Seconds };

// Waits the given number of times and logs the frame of each resume. The pointers are copied into
// the coroutine's frame but what they point to is not, so the log and the World must last as long
// as the sequence.
Co WaitRepeatedly(World* world, WaitKind kind, float seconds, int waits, Frames* resumed) {
    for (int i = 0; i < waits; ++i) {
        switch (kind) {
            case WaitKind::NextFrame:
                co_await NextFrame{};
                break;
            case WaitKind::Seconds:
                co_await Seconds{seconds};
                break;
        }
        resumed->push_back(world->frame());
    }
}

// Never ends by itself. The guard is made when the sequence starts and destroyed with its frame,
// so the counter goes up only when something else ends the sequence.
Co EveryFrame(World* world, Frames* resumed, int* destroyed) {
    const Guard guard(destroyed);
    for (;;) {
        co_await NextFrame{};
        resumed->push_back(world->frame());
    }
}

TEST(Sequence, RunsSynchronouslyUpToItsFirstWait) {
    World world;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    std::vector<std::string> log;
    // The lambda captures nothing and takes its data as parameters. Parameters are copied into the
    // coroutine's frame, while captures stay in the lambda object and would dangle if it went
    // first.
    auto sequence = [](std::vector<std::string>* out) -> Co {
        out->push_back("before");
        co_await NextFrame{};
        out->push_back("after");
    };

    const CoroutineId id = host.StartCoroutine(sequence(&log));
    // Zero is the answer for a sequence that was refused, so a started one needs another id.
    EXPECT_NE(id, 0u);
    EXPECT_EQ(log, (std::vector<std::string>{"before"}));
    world.Step(kFrame);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

TEST(Sequence, ASequenceWithoutWaitsFinishesAtOnce) {
    World world;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    int destroyed = 0;
    auto sequence = [](int* counter) -> Co {
        const Guard guard(counter);
        co_return;
    };

    const CoroutineId id = host.StartCoroutine(sequence(&destroyed));

    // Already freed when StartCoroutine returns, with no Step in between.
    EXPECT_EQ(destroyed, 1);
    // Stopping a sequence that has ended must do nothing; a second teardown would raise the count
    // to 2.
    host.StopCoroutine(id);
    world.Step(kFrame);
    EXPECT_EQ(destroyed, 1);
}

TEST(Sequence, WaitsResumeOnExactFrames) {
    struct Case {
        const char* name;
        WaitKind kind;
        float seconds;
        float dt;
        // Counted from the frame of the start. The number of entries is also the number of waits.
        Frames framesAfterStart;
    };
    // A wait ends in the first frame whose game time reaches it: 0.25 s at 60 frames a second is
    // frame 15. Zero and negative times still take one frame. With 0.15 s and steps of 0.1 s the
    // first wait ends in frame 2, at 0.2 s, and the next counts from there to 0.35 s, hence frame
    // 4; counting from 0.15 s would give frame 3.
    const Case cases[] = {
        {"next frame", WaitKind::NextFrame, 0.0f, kFrame, {1, 2, 3}},
        {"zero seconds", WaitKind::Seconds, 0.0f, kFrame, {1, 2}},
        {"negative seconds", WaitKind::Seconds, -1.0f, kFrame, {1}},
        {"one frame's time", WaitKind::Seconds, kFrame, kFrame, {1, 2, 3}},
        {"quarter second at 60 fps", WaitKind::Seconds, 0.25f, kFrame, {15, 30}},
        {"half second at 60 fps", WaitKind::Seconds, 0.5f, kFrame, {30, 60, 90}},
        {"half second at 10 fps", WaitKind::Seconds, 0.5f, 0.1f, {5, 10}},
        {"half second at 50 fps", WaitKind::Seconds, 0.5f, 0.02f, {25, 50, 75}},
        {"less than a step", WaitKind::Seconds, 0.05f, 0.1f, {1, 2}},
        {"between two steps", WaitKind::Seconds, 0.15f, 0.1f, {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Host& host = world.CreateObject("host").AddComponent<Host>();
        // Starts away from frame 0, so a wait measured from the start of the World would show.
        StepFrames(world, 3, c.dt);
        const std::int64_t start = world.frame();
        Frames resumed;

        host.StartCoroutine(
            WaitRepeatedly(&world, c.kind, c.seconds, static_cast<int>(c.framesAfterStart.size()), &resumed));
        // The five extra frames let a late resume be logged with its real frame instead of just
        // being absent.
        StepFrames(world, static_cast<int>(c.framesAfterStart.back()) + 5, c.dt);

        for (auto& frame : resumed) frame -= start;
        EXPECT_EQ(resumed, c.framesAfterStart);
    }
}

// Starts a half-second wait from inside its Update in a chosen frame.
class StartsInUpdate : public Component {
  public:
    std::int64_t startFrame = 0;
    Frames resumed;
    void Update() override {
        // Holds for a single frame, so the wait is started once.
        if (world().frame() == startFrame)
            StartCoroutine(WaitRepeatedly(&world(), WaitKind::Seconds, 0.5f, 1, &resumed));
    }
};

TEST(Sequence, AWaitStartedMidFrameCountsFromThatFrame) {
    World world;
    StartsInUpdate& host = world.CreateObject("host").AddComponent<StartsInUpdate>();
    host.startFrame = 3;

    StepFrames(world, 40);

    // The wait counts from the game time frame 3 already has: 3 + 0.5 * 60 = 33.
    EXPECT_EQ(host.resumed, (Frames{33}));
}

TEST(Sequence, UntilIsTestedOncePerFrameFromTheNextFrame) {
    World world;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    int tests = 0;
    bool open = false;
    Frames resumed;
    auto sequence = [](World* w, int* count, bool* flag, Frames* out) -> Co {
        // The condition captures copies of the pointers, so it reads the test's own variables each
        // time it is tested.
        co_await Until{[count, flag] {
            ++*count;
            return *flag;
        }};
        out->push_back(w->frame());
    };

    host.StartCoroutine(sequence(&world, &tests, &open, &resumed));
    // Starting the sequence reaches the wait but does not test its condition yet.
    EXPECT_EQ(tests, 0);
    StepFrames(world, 4);
    EXPECT_EQ(tests, 4);
    EXPECT_TRUE(resumed.empty());
    open = true;
    StepFrames(world, 3);

    // The fifth test finds the flag set and ends the wait; the two frames after it test nothing
    // more.
    EXPECT_EQ(tests, 5);
    EXPECT_EQ(resumed, (Frames{5}));
}

TEST(Sequence, UntilAlreadyTrueStillWaitsForTheNextFrame) {
    World world;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    Frames resumed;
    auto sequence = [](World* w, Frames* out) -> Co {
        co_await Until{[] { return true; }};
        out->push_back(w->frame());
        // Begins in frame 1 with its condition already true, yet must not pass before frame 2.
        co_await Until{[] { return true; }};
        out->push_back(w->frame());
    };

    host.StartCoroutine(sequence(&world, &resumed));
    EXPECT_TRUE(resumed.empty());
    StepFrames(world, 3);

    EXPECT_EQ(resumed, (Frames{1, 2}));
}

TEST(Sequence, ATimeScaleOfZeroFreezesEveryKindOfWait) {
    struct Case {
        const char* name;
        WaitKind kind;
        float seconds;
        int framesBeforeFreeze;  // after the start; then 100 frozen frames
        // Frozen frames still count as frames. The half second needs 30 running frames, 10 before
        // the freeze and 20 after it, which gives 10 + 100 + 20 = 130. The next-frame wait ends in
        // the first running frame, 101.
        std::int64_t expectedFrame;
    };
    for (const Case c : {Case{"seconds", WaitKind::Seconds, 0.5f, 10, 130},
                         Case{"next frame", WaitKind::NextFrame, 0.0f, 0, 101}}) {
        SCOPED_TRACE(c.name);
        World world;
        Host& host = world.CreateObject("host").AddComponent<Host>();
        Frames resumed;
        host.StartCoroutine(WaitRepeatedly(&world, c.kind, c.seconds, 1, &resumed));
        StepFrames(world, c.framesBeforeFreeze);

        world.setTimeScale(0.0f);
        StepFrames(world, 100);
        EXPECT_TRUE(resumed.empty());
        world.setTimeScale(1.0f);
        StepFrames(world, 30);

        EXPECT_EQ(resumed, (Frames{c.expectedFrame}));
    }
}

TEST(Sequence, AHalvedTimeScaleDoublesTheWait) {
    World world;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    Frames resumed;
    world.setTimeScale(0.5f);

    host.StartCoroutine(WaitRepeatedly(&world, WaitKind::Seconds, 0.5f, 1, &resumed));
    StepFrames(world, 70);

    // At half speed each Step adds 1/120 s, so 0.5 s takes 60 steps instead of 30.
    EXPECT_EQ(resumed, (Frames{60}));
}

TEST(Sequence, EndsWithoutRunningFurtherWhenItsHostGoesAway) {
    struct Case {
        const char* name;
        // Receives everything a case might act on; each case uses only what it needs.
        std::function<void(World&, GameObject& parent, GameObject& object, Host& host, CoroutineId id)> act;
        int resumesAfter;  // in the next five frames
        int framesFreed;
    };
    // Acts that end the sequence at once allow no further resume. A Destroy made between frames
    // takes effect at the end of the next one, so one resume still happens, and a delay of 0.05 s
    // leaves three. Showing a hidden object again does not bring its sequence back. Disabling the
    // component alone changes nothing: it resumes in all five frames and is not freed.
    const Case cases[] = {
        {"destroyed at once",
         [](World& w, GameObject&, GameObject& o, Host&, CoroutineId) { w.DestroyImmediate(o); }, 0, 1},
        {"destroyed at the end of the frame",
         [](World& w, GameObject&, GameObject& o, Host&, CoroutineId) { w.Destroy(o); }, 1, 1},
        {"destroyed after a delay",
         [](World& w, GameObject&, GameObject& o, Host&, CoroutineId) { w.Destroy(o, 0.05f); }, 3, 1},
        {"parent destroyed",
         [](World& w, GameObject& p, GameObject&, Host&, CoroutineId) { w.DestroyImmediate(p); }, 0, 1},
        {"hidden and shown again",
         [](World&, GameObject&, GameObject& o, Host&, CoroutineId) {
             o.SetActive(false);
             o.SetActive(true);
         },
         0, 1},
        {"parent hidden", [](World&, GameObject& p, GameObject&, Host&, CoroutineId) { p.SetActive(false); },
         0, 1},
        {"all stopped", [](World&, GameObject&, GameObject&, Host& h, CoroutineId) { h.StopAllCoroutines(); },
         0, 1},
        {"stopped by id",
         [](World&, GameObject&, GameObject&, Host& h, CoroutineId id) { h.StopCoroutine(id); }, 0, 1},
        {"host merely disabled",
         [](World&, GameObject&, GameObject&, Host& h, CoroutineId) { h.SetEnabled(false); }, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the World so that it is destroyed after it. In the disabled case the
        // sequence is still waiting at the end, and its guard writes here while the World is torn
        // down.
        int freed = 0;
        Frames resumed;
        World world;
        GameObject& parent = world.CreateObject("parent");
        GameObject& object = world.CreateObject("object", &parent);
        Host& host = object.AddComponent<Host>();
        const CoroutineId id = host.StartCoroutine(EveryFrame(&world, &resumed, &freed));
        StepFrames(world, 2);
        // Drops the resumes of the first two frames, so that only those after the act are counted.
        resumed.clear();

        c.act(world, parent, object, host, id);
        StepFrames(world, 5);

        EXPECT_EQ(static_cast<int>(resumed.size()), c.resumesAfter);
        EXPECT_EQ(freed, c.framesFreed);
    }
}

TEST(Sequence, StopCoroutineEndsOnlyTheOneNamed) {
    int freed = 0;
    Frames first;
    Frames second;
    World world;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    const CoroutineId firstId = host.StartCoroutine(EveryFrame(&world, &first, &freed));
    const CoroutineId secondId = host.StartCoroutine(EveryFrame(&world, &second, &freed));
    EXPECT_NE(firstId, secondId);
    world.Step(kFrame);

    host.StopCoroutine(firstId);
    // Zero names no sequence, so the second one must go on.
    host.StopCoroutine(0);
    StepFrames(world, 2);

    EXPECT_EQ(first, (Frames{1}));
    // It goes on in frames 2 and 3, and the single teardown counted below is that of the first.
    EXPECT_EQ(second, (Frames{1, 2, 3}));
    EXPECT_EQ(freed, 1);
}

TEST(Sequence, AHiddenOrDestroyedHostCannotStartOne) {
    World world;
    GameObject& hidden = world.CreateObject("hidden");
    Host& hiddenHost = hidden.AddComponent<Host>();
    hidden.SetActive(false);
    GameObject& destroyed = world.CreateObject("destroyed");
    Host& destroyedHost = destroyed.AddComponent<Host>();
    // The component's memory lasts until the next Step, so destroyedHost can still be called
    // below, before the World is stepped.
    world.DestroyImmediate(destroyed);

    // A refused sequence never enters its body; the leak checker sees that its frame is freed.
    std::vector<std::string> log;
    auto sequence = [](std::vector<std::string>* out) -> Co {
        out->push_back("ran");
        co_await NextFrame{};
        out->push_back("resumed");
    };
    EXPECT_EQ(hiddenHost.StartCoroutine(sequence(&log)), 0u);
    EXPECT_EQ(destroyedHost.StartCoroutine(sequence(&log)), 0u);
    // Showing the object again must not start the sequence that was refused while it was hidden.
    hidden.SetActive(true);
    world.Step(kFrame);

    EXPECT_TRUE(log.empty());
}

// The ways in which a running sequence can end itself through its host, its host's object or that
// object's parent.
enum class SelfHarm { DestroyImmediate, DestroyAtEndOfFrame, DestroyParent, Hide, HideParent, StopAll };

Co HarmsItsHost(World* world, Host* host, SelfHarm harm, std::vector<std::string>* log) {
    // Waits first, so the harm is done from a resume inside a Step and not from within
    // StartCoroutine.
    co_await NextFrame{};
    log->push_back("before");
    GameObject& object = host->gameObject();
    switch (harm) {
        case SelfHarm::DestroyImmediate:
            world->DestroyImmediate(object);
            break;
        case SelfHarm::DestroyAtEndOfFrame:
            world->Destroy(object);
            break;
        case SelfHarm::DestroyParent:
            // Needs a parent, so the test creates the host's object under one.
            world->DestroyImmediate(*object.parent());
            break;
        case SelfHarm::Hide:
            object.SetActive(false);
            break;
        case SelfHarm::HideParent:
            object.parent()->SetActive(false);
            break;
        case SelfHarm::StopAll:
            // Asks for the end of the very sequence that is running. Its frame has to stay until
            // the next wait, since the lines after the switch still use it.
            host->StopAllCoroutines();
            break;
    }
    // The rest of this slice still runs and may touch the host, whose memory lasts the frame.
    log->push_back(host->enabled() ? "after" : "after, disabled");
    co_await NextFrame{};
    log->push_back("resumed");
}

TEST(Sequence, ASequenceThatDestroysOrHidesItsOwnHostStopsAtItsNextWait) {
    for (const SelfHarm harm :
         {SelfHarm::DestroyImmediate, SelfHarm::DestroyAtEndOfFrame, SelfHarm::DestroyParent, SelfHarm::Hide,
          SelfHarm::HideParent, SelfHarm::StopAll}) {
        // Shows the position in the enum, so 0 is DestroyImmediate and 5 is StopAll.
        SCOPED_TRACE(static_cast<int>(harm));
        std::vector<std::string> log;
        World world;
        GameObject& parent = world.CreateObject("parent");
        Host& host = world.CreateObject("host", &parent).AddComponent<Host>();
        host.StartCoroutine(HarmsItsHost(&world, &host, harm, &log));

        StepFrames(world, 4);

        // The first Step logs both entries. The three that follow give a sequence that wrongly
        // lived on the chance to log "resumed".
        EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
    }
}

TEST(Sequence, ASequenceThatDestroysAnotherHostEndsThatHostsSequence) {
    int freed = 0;
    Frames victimFrames;
    World world;
    GameObject& victim = world.CreateObject("victim");
    Host& killer = world.CreateObject("killer").AddComponent<Host>();
    auto kill = [](World* w, GameObject* target) -> Co {
        co_await NextFrame{};
        w->DestroyImmediate(*target);
    };
    // Started before the victim's sequence, so in frame 1 it resumes first and destroys the victim
    // before the victim's own turn.
    killer.StartCoroutine(kill(&world, &victim));
    victim.AddComponent<Host>().StartCoroutine(EveryFrame(&world, &victimFrames, &freed));

    StepFrames(world, 3);

    EXPECT_TRUE(victimFrames.empty());
    // The victim's sequence ran up to its first wait when it was started, so its guard existed and
    // is counted although it never resumed.
    EXPECT_EQ(freed, 1);
}

TEST(Sequence, ASequenceStartedByAnotherFirstResumesInTheNextFrame) {
    Frames inner;
    World world;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    auto outer = [](World* w, Host* h, Frames* out) -> Co {
        co_await NextFrame{};
        // Runs in frame 1, while sequences are being resumed. The new one goes to its first wait
        // at once and must not be picked up again in the same frame.
        h->StartCoroutine(WaitRepeatedly(w, WaitKind::NextFrame, 0.0f, 2, out));
    };
    host.StartCoroutine(outer(&world, &host, &inner));

    StepFrames(world, 4);

    EXPECT_EQ(inner, (Frames{2, 3}));
}

TEST(Sequence, DestroyingTheWorldFreesSuspendedSequences) {
    int freed = 0;
    Frames resumed;
    {
        World world;
        Host& host = world.CreateObject("host").AddComponent<Host>();
        host.StartCoroutine(EveryFrame(&world, &resumed, &freed));
        world.Step(kFrame);
    }
    // The sequence would wait for ever, so only the end of the World can have freed it.
    EXPECT_EQ(freed, 1);
}

// --------------------------------------------------------------- scheduled calls

class Scheduler : public Component {
  public:
    Frames pings;
    Frames pongs;
    // No frame has this number, so Update schedules nothing unless a test sets it.
    std::int64_t invokeInUpdateAt = -1;
    float updateDelay = 0.0f;

    void Ping() { pings.push_back(world().frame()); }
    void Pong() { pongs.push_back(world().frame()); }
    void Repeat() {
        pings.push_back(world().frame());
        // Schedules the next call from within the current one, so the delay counts from the frame
        // this one ran in.
        Invoke(&Scheduler::Repeat, 0.1f);
    }
    void Update() override {
        if (world().frame() == invokeInUpdateAt) Invoke(&Scheduler::Ping, updateDelay);
    }
};

TEST(ScheduledCall, RunsWhenItsDelayOfGameTimeHasPassed) {
    struct Case {
        float delay;
        float dt;
        // The first frame whose game time reaches the delay: 0.25 s in steps of 0.1 s is passed at
        // 0.3 s, in frame 3. A delay of zero still waits for frame 1.
        std::int64_t frame;
    };
    for (const Case c :
         {Case{0.0f, kFrame, 1}, Case{0.5f, kFrame, 30}, Case{0.25f, kFrame, 15}, Case{0.1f, 0.1f, 1},
          Case{0.25f, 0.1f, 3}, Case{1.0f, 0.1f, 10}, Case{0.5f, 0.02f, 25}}) {
        SCOPED_TRACE(testing::Message() << c.delay << " s at " << c.dt);
        World world;
        Scheduler& scheduler = world.CreateObject("scheduler").AddComponent<Scheduler>();

        scheduler.Invoke(&Scheduler::Ping, c.delay);
        // Stops one frame short of the call, so it must still be waiting. For frame 1 this takes
        // no step at all.
        StepFrames(world, static_cast<int>(c.frame) - 1, c.dt);
        EXPECT_TRUE(scheduler.IsInvoking(&Scheduler::Ping));
        EXPECT_FALSE(scheduler.IsInvoking(&Scheduler::Pong));
        // Goes past the expected frame, so a call that ran late or more than once would also be in
        // the log.
        StepFrames(world, 5, c.dt);

        EXPECT_EQ(scheduler.pings, (Frames{c.frame}));
        EXPECT_FALSE(scheduler.IsInvoking(&Scheduler::Ping));
    }
}

TEST(ScheduledCall, AZeroDelayCallMadeDuringUpdateWaitsForTheNextFrame) {
    World world;
    Scheduler& scheduler = world.CreateObject("scheduler").AddComponent<Scheduler>();
    scheduler.invokeInUpdateAt = 2;

    StepFrames(world, 4);

    // Scheduled in frame 2 with no delay, and expected in the frame after it.
    EXPECT_EQ(scheduler.pings, (Frames{3}));
}

TEST(ScheduledCall, ACallCanScheduleItselfAgain) {
    World world;
    Scheduler& scheduler = world.CreateObject("scheduler").AddComponent<Scheduler>();
    scheduler.Invoke(&Scheduler::Repeat, 0.1f);

    StepFrames(world, 20);

    // A tenth of a second is 6 frames, and each call counts from the one before. The next would
    // come in frame 24, so one is still waiting after 20 steps.
    EXPECT_EQ(scheduler.pings, (Frames{6, 12, 18}));
    EXPECT_TRUE(scheduler.IsInvoking(&Scheduler::Repeat));
}

TEST(ScheduledCall, CancelByMethodOrAll) {
    struct Case {
        const char* name;
        std::function<void(Scheduler&)> cancel;
        Frames pings;
        Frames pongs;
    };
    // Left alone, the ping comes in frame 6 and the pong in frame 12; an empty list means that
    // call was cancelled.
    const Case cases[] = {
        {"nothing", [](Scheduler&) {}, {6}, {12}},
        {"ping", [](Scheduler& s) { s.CancelInvoke(&Scheduler::Ping); }, {}, {12}},
        {"pong", [](Scheduler& s) { s.CancelInvoke(&Scheduler::Pong); }, {6}, {}},
        {"all", [](Scheduler& s) { s.CancelInvoke(); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        Scheduler& scheduler = world.CreateObject("scheduler").AddComponent<Scheduler>();
        // Schedules the same method on another component, to show that a cancel looks at the
        // component and not only at the method.
        Scheduler& other = world.CreateObject("other").AddComponent<Scheduler>();
        scheduler.Invoke(&Scheduler::Ping, 0.1f);
        scheduler.Invoke(&Scheduler::Pong, 0.2f);
        other.Invoke(&Scheduler::Ping, 0.1f);
        world.Step(kFrame);

        c.cancel(scheduler);
        // IsInvoking must change as soon as the cancel is made, before another Step. A call is
        // still waiting exactly when its expected list is not empty.
        EXPECT_EQ(scheduler.IsInvoking(&Scheduler::Ping), !c.pings.empty());
        EXPECT_EQ(scheduler.IsInvoking(&Scheduler::Pong), !c.pongs.empty());
        StepFrames(world, 20);

        EXPECT_EQ(scheduler.pings, c.pings);
        EXPECT_EQ(scheduler.pongs, c.pongs);
        EXPECT_EQ(other.pings, (Frames{6})) << "another component's calls are its own";
    }
}

// Reports to a log outside itself, so the test can look after the component is gone.
class Reporter : public Component {
  public:
    explicit Reporter(Frames& out) : out_(out) {}
    void Report() { out_.push_back(world().frame()); }

  private:
    // Refers to the test's own log, which therefore has to be declared before the World that owns
    // the component.
    Frames& out_;
};

TEST(ScheduledCall, DestroyingTheHostCancelsItsCalls) {
    for (const auto& c : engine_support::DestroyCases()) {
        SCOPED_TRACE(c.name);
        Frames doomedCalls;
        Frames survivorCalls;
        World world;
        GameObject& object = world.CreateObject("doomed", &world.CreateObject("parent"));
        Reporter& doomed = object.AddComponent<Reporter>(doomedCalls);
        Reporter& survivor = world.CreateObject("survivor").AddComponent<Reporter>(survivorCalls);
        doomed.Invoke(&Reporter::Report, 0.1f);
        // Has the same delay as the doomed call, so its report in frame 6 proves that the calls
        // were due within the frames stepped.
        survivor.Invoke(&Reporter::Report, 0.1f);
        // Lets one frame pass, so the destruction meets a call that is already waiting and still
        // five frames away.
        world.Step(kFrame);

        c.destroy(world, object);
        world.Step(kFrame);
        StepFrames(world, 10);

        EXPECT_TRUE(doomedCalls.empty());
        EXPECT_EQ(survivorCalls, (Frames{6}));
    }
}

TEST(ScheduledCall, IsInvokingTurnsFalseTheMomentTheHostIsDestroyed) {
    Frames calls;
    World world;
    GameObject& object = world.CreateObject("doomed");
    Reporter& reporter = object.AddComponent<Reporter>(calls);
    reporter.Invoke(&Reporter::Report, 0.1f);

    world.DestroyImmediate(object);

    // Asked before the next Step, while the destroyed component's memory is still there to be
    // read.
    EXPECT_FALSE(reporter.IsInvoking(&Reporter::Report));
}

TEST(ScheduledCall, ATimeScaleOfZeroFreezesThem) {
    World world;
    Scheduler& scheduler = world.CreateObject("scheduler").AddComponent<Scheduler>();
    scheduler.Invoke(&Scheduler::Ping, 0.5f);
    StepFrames(world, 10);

    world.setTimeScale(0.0f);
    StepFrames(world, 100);
    EXPECT_TRUE(scheduler.pings.empty());
    world.setTimeScale(1.0f);
    StepFrames(world, 30);

    // The call needs 30 running frames: 10 before the freeze and 20 after it, with the 100 frozen
    // ones in between, give 130.
    EXPECT_EQ(scheduler.pings, (Frames{130}));
}

// Stays busy for a quarter second after the latest pulse; each pulse restarts the quarter second.
class BusyPulse : public Component {
  public:
    bool busy = false;
    void Pulse() {
        // Without this, the Clear of an earlier pulse would still come: with pulses at 0 and 6,
        // busy would end in frame 15 instead of 21. On the first pulse there is nothing to cancel.
        CancelInvoke(&BusyPulse::Clear);
        busy = true;
        Invoke(&BusyPulse::Clear, 0.25f);
    }
    void Clear() { busy = false; }
};

TEST(ScheduledCall, BusyPulsesClearAQuarterSecondAfterTheLastOne) {
    struct Case {
        const char* name;
        // The number of frames already stepped when each pulse is given. The lists start with 0,
        // because busy is false before the first pulse and the loop would take that as cleared.
        std::vector<int> pulseFrames;
        int clearedFrame;
    };
    const Case cases[] = {
        {"one pulse", {0}, 15},
        {"two pulses a tenth of a second apart", {0, 6}, 21},
        {"three pulses", {0, 6, 12}, 27},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        BusyPulse& pulse = world.CreateObject("pulse").AddComponent<BusyPulse>();
        int cleared = -1;
        // Ends at the first frame that is not busy, or after 60 frames with cleared still at -1,
        // which fails the check.
        for (int frame = 0; frame < 60 && cleared < 0; ++frame) {
            if (std::find(c.pulseFrames.begin(), c.pulseFrames.end(), frame) != c.pulseFrames.end())
                pulse.Pulse();
            world.Step(kFrame);
            // The Step for this index has just run, so the frame number is one higher: one pulse
            // at 0 is found clear at index 14, which is frame 15.
            if (!pulse.busy) cleared = frame + 1;
        }
        EXPECT_EQ(cleared, c.clearedFrame);
    }
}

}  // namespace
}  // namespace engine
