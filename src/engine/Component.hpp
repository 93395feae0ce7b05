// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <typeindex>
#include <vector>

#include "engine/Channel.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Pool.hpp"

namespace engine {

class GameObject;
class World;

using CoroutineId = std::uint64_t;

// Names a scheduled call: the member function it runs, so a cancel cannot be misspelt.
struct InvokeKey {
    std::type_index type = typeid(void);
    unsigned char bytes[2 * sizeof(void*)] = {};
    friend bool operator==(const InvokeKey& a, const InvokeKey& b) {
        return a.type == b.type && std::memcmp(a.bytes, b.bytes, sizeof(a.bytes)) == 0;
    }
    template <typename T>
    static InvokeKey Of(void (T::*method)()) {
        static_assert(sizeof(method) <= sizeof(InvokeKey::bytes));
        InvokeKey key;
        key.type = typeid(T);
        std::memcpy(key.bytes, &method, sizeof(method));
        return key;
    }
};

// A behaviour on a scene object. The world calls the hooks in this order over a component's life:
//   Awake (once, when the object is first active) -> OnEnable -> Start (once, before its first frame)
//   -> Update each frame ... -> OnDisable (when hidden or disabled) ... -> OnDestroy (once).
// Pointer hooks reach the components of an object with a Collider: press, each held frame, release.
class Component : public Pooled {
  public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner_; }
    World& world() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerDrag() {}
    virtual void OnPointerUp() {}
    // Instead of OnPointerUp when the system took the pointer away: nothing the press began counts.
    virtual void OnPointerCancel() {}
    // Whether this frame's Update would change nothing, so that a world with nothing else to do may
    // sleep. Only a component whose Update is idle in some state needs to say so.
    virtual bool UpdateIsIdle() const { return false; }
    // Whether the scheduled call named by `key`, were it run now, would change nothing but schedule
    // itself again: a refresh whose value has not moved. A still world does not wake for it; the frames
    // that only move the clock still run it when it is due, so it keeps its times.
    virtual bool CallIsIdle(const InvokeKey& key) const {
        (void)key;
        return false;
    }

    // Starts a timed sequence on this component and runs it up to its first wait.
    CoroutineId StartCoroutine(Co sequence);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();
    // Whether any timed sequence hosted here has yet to end: the game is still settling what it started.
    bool HasCoroutines() const;
    // Whether the world has run this component's Start: a scene just loaded has not begun yet.
    bool started() const { return started_; }

    // A component whose Update has nothing to do until something hands it work leaves the frame loop's
    // updates, which then need not ask it every frame; WakeUpdates brings it back, in this frame's loop
    // still if the loop has yet to reach it. While asleep its Update must be idle, as a still world
    // counts it so.
    void SleepUpdates();
    void WakeUpdates();
    bool asleep() const { return asleep_; }

    // Schedules a member function of this component `delay` seconds of game time from now.
    template <typename T>
    void Invoke(void (T::*method)(), float delay) {
        ScheduleCall(InvokeKey::Of(method), &RunInvoked<T>, delay);
    }
    template <typename T>
    void CancelInvoke(void (T::*method)()) {
        const InvokeKey key = InvokeKey::Of(method);
        CancelCalls(&key);
    }
    void CancelInvoke() { CancelCalls(nullptr); }
    template <typename T>
    bool IsInvoking(void (T::*method)()) const {
        return HasCall(InvokeKey::Of(method));
    }

    // Subscribes to a channel for as long as the component stays enabled; call it from OnEnable.
    template <typename... Args, typename Handler>
    void Listen(Channel<Args...>& channel, Handler&& handler) {
        listens_.emplace_back(channel, channel.Subscribe(std::forward<Handler>(handler)));
    }

  private:
    friend class GameObject;
    friend class World;
    // A scheduled call keeps its member function in its key, so that scheduling one allocates nothing.
    using InvokedCall = void (*)(Component& host, const InvokeKey& key);
    template <typename T>
    static void RunInvoked(Component& host, const InvokeKey& key) {
        void (T::*method)();
        std::memcpy(&method, key.bytes, sizeof(method));
        (static_cast<T&>(host).*method)();
    }
    void ScheduleCall(const InvokeKey& key, InvokedCall call, float delay);
    void CancelCalls(const InvokeKey* key);
    bool HasCall(const InvokeKey& key) const;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledNotified_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    bool updates_ = true;  // false when its class leaves Update as it is here
    bool asleep_ = false;
    // Whether it ever started a timed sequence or scheduled a call: most components never do, and
    // hiding or destroying one then need not look through every sequence and call of the world.
    bool hostedSequence_ = false;
    bool scheduledCall_ = false;
    std::uint32_t typeSlot_ = 0;  // its class, numbered for GameObject's lookups by type
    std::vector<ScopedConnection, PoolAllocator<ScopedConnection>> listens_;
};

}  // namespace engine
