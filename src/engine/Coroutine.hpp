// SPDX-License-Identifier: MIT
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The web build's libc++ still keeps coroutines under experimental/.
#include <experimental/coroutine>
#endif
#include <cstdint>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/Callback.hpp"
#include "engine/Pool.hpp"

namespace engine {

#if __has_include(<coroutine>)
namespace coro = std;
#else
namespace coro = std::experimental;
#endif

class World;

// What a suspended timed sequence is waiting for. A wait never ends in the frame that set it.
struct WaitState {
    enum class Kind { None, NextFrame, Seconds, Until };
    Kind kind = Kind::None;
    double due = 0.0;
    Callback<bool()> condition;
    std::int64_t setInFrame = 0;
};

// A timed sequence: a coroutine that a component hosts. It starts suspended; the host's StartCoroutine
// runs it synchronously up to its first wait, and the world resumes it on later frames.
class Co {
  public:
    struct promise_type {
        World* world = nullptr;
        WaitState wait;

        // A sequence's frame comes from the pool: merges and refills start several a second.
        static void* operator new(std::size_t size) { return pool::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { pool::Release(frame, size); }

        Co get_return_object() { return Co{coro::coroutine_handle<promise_type>::from_promise(*this)}; }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Co() = default;
    explicit Co(Handle handle) : handle_(handle) {}
    Co(Co&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Co& operator=(Co&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Co(const Co&) = delete;
    Co& operator=(const Co&) = delete;
    ~Co() {
        if (handle_) handle_.destroy();
    }

    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

namespace detail {
double WorldTime(const World& world);
std::int64_t WorldFrame(const World& world);

inline void SetWait(Co::Handle h, WaitState::Kind kind, double due, Callback<bool()> condition) {
    auto& promise = h.promise();
    promise.wait.kind = kind;
    promise.wait.due = due;
    promise.wait.condition = std::move(condition);
    promise.wait.setInFrame = WorldFrame(*promise.world);
}
}  // namespace detail

// Waits this many seconds of game time; zero or less resumes on the next frame.
struct Seconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const {
        detail::SetWait(h, WaitState::Kind::Seconds, detail::WorldTime(*h.promise().world) + seconds, {});
    }
    void await_resume() const noexcept {}
};

// Waits until the condition holds; it is tested once per frame, from the next frame on. It must read
// game state only, not the clock: a still world asks it whether it may skip frames.
//
// g++ 12 destroys temporaries of a co_await expression twice, so nothing in one may own anything: the
// awaiter keeps its condition in a pool block behind a plain pointer and hands it over when it
// suspends, and a condition written in place must own nothing either (capture plain values, pointers
// or references; keep shared pointers in a named local of the sequence).
class Until {
  public:
    using Condition = Callback<bool()>;
    template <typename F>
    explicit Until(F&& condition)
        : condition_(new (pool::Allocate(sizeof(Condition))) Condition(std::forward<F>(condition))) {
        static_assert(
            std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>,
            "a condition written inside co_await must own nothing: capture plain values or pointers");
    }
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const {
        detail::SetWait(h, WaitState::Kind::Until, 0.0, std::move(*condition_));
        condition_->~Condition();
        pool::Release(condition_, sizeof(Condition));
    }
    void await_resume() const noexcept {}

  private:
    Condition* condition_;
};

// Waits for the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Co::Handle h) const { detail::SetWait(h, WaitState::Kind::NextFrame, 0.0, {}); }
    void await_resume() const noexcept {}
};

}  // namespace engine
