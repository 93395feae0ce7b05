// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Random.hpp"
#include "engine/Scratch.hpp"
#include "engine/Services.hpp"
#include "engine/Tween.hpp"

namespace engine {

class Collider;

// A reference to an object template by its stable id, so a saved id names the same template in every run.
struct TemplateRef {
    int instanceID = 0;
    explicit operator bool() const { return instanceID != 0; }
    friend bool operator==(TemplateRef, TemplateRef) = default;
};

// Builds an object tree under the given root; the root already has the template's name.
using TemplateBuilder = std::function<void(GameObject& root)>;
using SceneBuilder = std::function<void(World& world)>;

// Everything that runs: the scene's objects, the clock, input, the random source, timed sequences,
// scheduled calls and tweens. Loading a scene replaces every object that was not marked persistent.
//
// One frame, in this order (Step):
//   1. the clock advances by dt × time scale
//   2. `beforePointer` is raised (where keys turn into this frame's pointer events); then pointer
//      events, in the order they happened, go to the components of the object pressed: the
//      top-most collider under the pointer when it went down
//   3. Start of every component enabled since the last frame
//   4. Update of every started, enabled component, in creation order
//   5. scheduled calls that are due
//   6. timed sequences whose wait is over (none while the time scale is 0)
//   7. tweens
//   8. destruction requested for the end of the frame or due by delay, then a pending scene load
//
// A still world (nothing moving, no input, every updating component idle) only waits for the next
// scheduled call, sequence wait or delayed destruction; NextWake says when that is, and Idle lets a
// backend skip the frames before it without running them.
class World {
  public:
    explicit World(Services services = {}, std::uint64_t seed = 0);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // --- objects ---
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    void RegisterTemplate(int instanceID, std::string name, TemplateBuilder builder);
    TemplateRef FindTemplate(std::string_view name) const;
    std::string_view TemplateName(TemplateRef ref) const;
    GameObject* Instantiate(TemplateRef ref, GameObject* parent = nullptr);
    GameObject* Instantiate(TemplateRef ref, GameObject* parent, Vec3 worldPosition);
    GameObject* Instantiate(std::string_view templateName, GameObject* parent = nullptr);

    void Destroy(GameObject& object);               // at the end of this frame
    void Destroy(GameObject& object, float delay);  // once `delay` seconds of game time have passed
    void DestroyImmediate(GameObject& object);      // at once; the memory is freed at the end of the frame
    void DontDestroyOnLoad(GameObject& object);

    GameObject* Find(std::string_view name) const;  // the first shown object with that name
    std::vector<GameObject*> FindAll(std::string_view name, bool includeHidden = false) const;
    std::vector<GameObject*> Roots() const;
    // Calls `visit(root)` for each root in creation order, without gathering them first.
    template <typename Visit>
    void ForEachRoot(Visit visit) const {
        for (const GameObject* root : roots_) {
            if (!root->destroyed_) visit(*root);
        }
    }

    // Components added while a build is open wake (Awake, OnEnable) together when the outermost build
    // closes, so that every component of a template exists before any of them wakes.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();

    // --- scenes ---
    void RegisterScene(int index, SceneBuilder builder);
    void LoadScene(int index);   // takes effect at the end of the frame
    void StartScene(int index);  // at once: for the app's launch, outside any frame
    int activeScene() const { return activeScene_; }

    // --- frame ---
    void Step(float dt);
    double time() const { return time_; }
    float deltaTime() const { return deltaTime_; }
    float timeScale() const { return timeScale_; }
    // The dt of the last Step, before the time scale: the clock's own step.
    float lastStep() const { return lastStep_; }
    void setTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    std::int64_t frame() const { return frame_; }
    // Goes up whenever an object is shown, hidden or destroyed: a component that lays out what is shown
    // needs to look again only when this has moved.
    std::uint64_t shownChanges() const { return shownChanges_; }
    // Moves whenever the shape of what a walk of the scene finds could change: an object made, destroyed,
    // shown, hidden or moved to another parent, a component added, enabled or disabled. Numbered across
    // every world of the process, so that a renderer that remembers one world's tree never takes
    // another world's for it.
    std::uint64_t treeStamp() const { return treeStamp_; }

    // The game time at which a frame next has something to do: now when anything moves, waits on the
    // next frame or on input; infinity when nothing is due.
    double NextWake() const;
    // One frame of dt that does only what Step would do in it: the clock moves, and a refresh that finds
    // nothing changed runs. Refused (false, nothing changed) when that frame would have anything else to
    // do, so a run that idles equals one that steps.
    bool Idle(float dt) { return IdleFrames(dt, 1) == 1; }
    // Up to `frames` such frames in a row, ending before the first that is refused; returns how many.
    // A board left still for an hour is caught up in one go when the next touch wakes it.
    int IdleFrames(float dt, int frames);

    Input& input() { return input_; }
    Random& random() { return random_; }
    Tweens& tweens() { return tweens_; }
    Services& services() { return services_; }
    void LogLine(std::string_view line);

    // --- pointer ---
    GameObject* TopColliderAt(Vec3 worldPosition) const;
    // Presses and releases the pointer on this object directly, as a finger on a button would.
    void Click(GameObject& object);

    // Raised in every frame just before the pointer's events go out.
    Channel<> beforePointer;

    // --- the app ---
    Channel<bool> focusChanged;  // true when the app gains focus, false when it loses it
    void SetFocus(bool focused) { focusChanged.Raise(focused); }

  private:
    friend class Component;
    friend class GameObject;

    // Summed frame times drift a little; a wait due within this much counts as due.
    static constexpr double kTimeEpsilon = 1e-6;

    struct Template {
        std::string name;
        TemplateBuilder builder;
    };
    struct ScheduledCall {
        ObjectHandle owner;
        Component* host;
        InvokeKey key;
        Component::InvokedCall call;
        double due;
        std::int64_t setInFrame;
        bool done;
    };
    struct Sequence {
        ObjectHandle owner;
        const Component* host;
        CoroutineId id;
        Co::Handle handle;
        bool dead;
        bool running;
    };
    struct DelayedDestroy {
        ObjectHandle object;
        double due;
    };

    GameObject* Build(TemplateRef ref, GameObject* parent, std::optional<Vec3> worldPosition);
    void Attach(GameObject& object, std::unique_ptr<Component> component);
    void Wake(Component& component);
    void NotifyEnabled(Component& component);
    void NotifyDisabled(Component& component, bool hidden);
    void PropagateActive(GameObject& object, bool active);
    void DestroyNow(GameObject& object);
    void BecameRoot(GameObject& object);
    void LeftRoots(GameObject& object);
    void RunStarts();
    void RunUpdates();
    void FindLiveUpdaters();
    static bool WouldUpdate(const Component& component) {
        return !component.destroyed_ && component.started_ && component.enabledNotified_ &&
               !component.asleep_;
    }
    void TreeChanged();
    void UpdaterChanged(const Component& component) {
        if (component.updates_) ++updaterChanges_;
    }
    void RunScheduledCalls();
    void RunSequences();
    void FinishFrame();
    void Sweep();
    bool MovesOrWaitsOnFrames() const;
    // NextWake, and when the first refresh that would find nothing changed is due (infinity if none).
    double NextWake(double& idleCallDue) const;
    void DispatchPointer();
    void ReleasePointerCapture();
    void SendToComponents(GameObject& object, void (Component::*hook)());

    CoroutineId StartSequence(Component& host, Co sequence);
    void Resume(Sequence& sequence);
    void Kill(Sequence& sequence);
    void StopSequences(const Component& host, CoroutineId id);  // id 0: all of the host's
    void ScheduleCall(Component& host, const InvokeKey& key, Component::InvokedCall call, float delay);
    void CancelCalls(const Component& host, const InvokeKey* key);
    bool HasCall(const Component& host, const InvokeKey& key) const;
    bool HasSequences(const Component& host) const;

    Services services_;
    Random random_;
    Input input_;
    Tweens tweens_;
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    float timeScale_ = 1.0f;
    float lastStep_ = 0.0f;
    std::int64_t frame_ = 0;

    // Each in creation order. Destroyed entries stay until the end of the frame in which something was
    // destroyed, since their memory lasts until then.
    std::vector<std::unique_ptr<GameObject>> objects_;
    // The objects without a parent, so that a walk of the scene need not look at every object.
    std::vector<GameObject*> roots_;
    std::vector<Component*> updaters_;  // the components whose class has an Update
    // Where in updaters_ the ones that would update stood when it was last looked through: most sit on
    // hidden objects, and checking each of them every frame costs a cache miss apiece. Any change to
    // whether an updater would update counts in updaterChanges_.
    std::vector<std::uint32_t> liveUpdaters_;
    std::uint64_t updaterChanges_ = 0;
    std::uint64_t shownChanges_ = 0;
    std::uint64_t treeStamp_ = 0;
    std::uint64_t liveUpdatersAt_ = ~std::uint64_t{0};
    std::vector<Collider*> colliders_;
    bool sweepDue_ = false;
    std::vector<GameObject*> destroyedObjects_;  // since the last sweep, whose memory goes in the next
    std::uint64_t lastObjectSerial_ = 0;
    std::vector<Component*> building_;
    std::vector<Ref<Component>> pendingStart_;
    ScratchLists<GameObject*> objectLists_;
    ScratchLists<Component*> componentLists_;
    ScratchLists<Ref<Component>> startLists_;
    int buildDepth_ = 0;

    std::map<int, Template> templates_;
    std::map<int, SceneBuilder> scenes_;
    int activeScene_ = -1;
    int pendingScene_ = -1;

    std::deque<Sequence, PoolAllocator<Sequence>> sequences_;
    CoroutineId lastSequenceId_ = 0;
    std::vector<ScheduledCall> calls_;
    // Whether a call or a sequence ended since its list was last rid of the ended ones.
    bool callEnded_ = false;
    bool sequenceEnded_ = false;
    std::vector<ObjectHandle> destroyAtEndOfFrame_;
    std::vector<ObjectHandle> doomed_;  // those being destroyed, while their OnDestroy may doom more
    std::vector<DelayedDestroy> delayedDestroys_;
    Ref<GameObject> pointerCapture_;
    bool pointerWasHeld_ = false;
};

}  // namespace engine
