// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/Pool.hpp"

namespace engine {

// Hides the type of a move-only callable behind two pointers: target_ finds the stored object, and
// ops_ leads to a table, one per stored type, that can invoke, move and destroy it. The
// constructor picks the buffer or a pool block by kFitsInPlace, and the table's entries repeat
// that test to know where the object lies. A null ops_ means empty, and calling an empty callback
// is not allowed.
template <typename Signature>
class Callback;

// A callable kept in place when it is small (most lambdas capture a few pointers and references) and
// in the pool otherwise, so that handing a callback to a tween or a wait allocates nothing. Moves only.
template <typename R, typename... Args>
class Callback<R(Args...)> {
  public:
    Callback() = default;
    Callback(std::nullptr_t) {}
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> && std::is_invocable_r_v<R, F&, Args...>)
        Callback(F&& callable) {
        using Stored = std::remove_cvref_t<F>;
        if constexpr (requires { callable == nullptr; }) {
            // Leaves ops_ null, so wrapping an empty callable gives an empty callback that tests
            // false.
            if (callable == nullptr) return;  // an empty std::function or a null function pointer
        }
        if constexpr (kFitsInPlace<Stored>) {
            target_ = new (buffer_) Stored(std::forward<F>(callable));
        } else {
            void* block = pool::Allocate(sizeof(Stored));
            target_ = new (block) Stored(std::forward<F>(callable));
        }
        ops_ = &kOps<Stored>;
    }
    Callback(Callback&& other) noexcept { TakeFrom(other); }
    Callback& operator=(Callback&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    Callback(const Callback&) = delete;
    Callback& operator=(const Callback&) = delete;
    ~Callback() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    R operator()(Args... args) const { return ops_->invoke(target_, std::forward<Args>(args)...); }

  private:
    static constexpr std::size_t kInPlace = 6 * sizeof(void*);
    // An in-place callable is moved from buffer to buffer inside the noexcept TakeFrom, so its
    // move must not throw; a pooled one only changes hands. With 8-byte pointers the limit is 48
    // bytes: a lambda holding six pointers stays in place, one holding seven goes to the pool.
    template <typename T>
    static constexpr bool kFitsInPlace =
        sizeof(T) <= kInPlace &&
        alignof(T) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<T>;

    struct Ops {
        R (*invoke)(void* target, Args&&... args);
        // Moves the callable into `to`'s place, or hands over its pool block.
        void (*move)(Callback& from, Callback& to);
        void (*destroy)(void* target);
    };
    template <typename T>
    static constexpr Ops kOps = {
        [](void* target, Args&&... args) -> R {
            return std::invoke(*static_cast<T*>(target), std::forward<Args>(args)...);
        },
        [](Callback& from, Callback& to) {
            if constexpr (kFitsInPlace<T>) {
                T* source = static_cast<T*>(from.target_);
                to.target_ = new (to.buffer_) T(std::move(*source));
                // Ended here because TakeFrom then clears the source's ops_, so its own Reset will
                // not destroy it.
                source->~T();
            } else {
                to.target_ = from.target_;
            }
        },
        [](void* target) {
            static_cast<T*>(target)->~T();
            if constexpr (!kFitsInPlace<T>) pool::Release(target, sizeof(T));
        },
    };

    // Expects this callback to be empty, since it overwrites target_ and ops_ without destroying
    // anything; move assignment calls Reset first.
    void TakeFrom(Callback& other) noexcept {
        if (other.ops_ == nullptr) return;
        other.ops_->move(other, *this);
        ops_ = std::exchange(other.ops_, nullptr);
        other.target_ = nullptr;
    }
    void Reset() noexcept {
        if (ops_ == nullptr) return;
        // ops_ is cleared before destroy runs, so a Reset reached again from the callable's
        // destructor finds nothing to destroy twice.
        std::exchange(ops_, nullptr)->destroy(target_);
        target_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char buffer_[kInPlace];
    void* target_ = nullptr;
    const Ops* ops_ = nullptr;
};

}  // namespace engine
