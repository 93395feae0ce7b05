// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <type_traits>

namespace engine {

class GameObject;

// A generational handle to a scene object: it reads as empty from the moment the object's destruction
// takes effect, so code that keeps objects (the board's cells, for one) never sees a dead one.
struct ObjectHandle {
    std::uint32_t index = 0;  // zero means no object
    std::uint32_t generation = 0;

    GameObject* Get() const;
    friend bool operator==(ObjectHandle, ObjectHandle) = default;
};

namespace detail {
// The handle table as `Get` reads it, on every reference read of every frame: plain data known at
// compile time, so reading it needs neither a call nor a guard for a function's static.
struct HandleSlot {
    GameObject* object = nullptr;
    std::uint32_t generation = 1;
};
inline constinit const HandleSlot* handleSlots = nullptr;
inline constinit std::uint32_t handleSlotCount = 0;
}  // namespace detail

inline GameObject* ObjectHandle::Get() const {
    if (index == 0 || index >= detail::handleSlotCount) return nullptr;
    const detail::HandleSlot& slot = detail::handleSlots[index];
    return slot.generation == generation ? slot.object : nullptr;
}

// A weak reference to a scene object or to one of its components. Components live exactly as long as
// their object, so the object's handle tells whether the component is still there.
template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target == nullptr) return;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            owner_ = target->handle();
        } else {
            owner_ = target->gameObject().handle();
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return owner_.Get() != nullptr ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

    // Two references are equal when they name the same object, alive or not.
    friend bool operator==(const Ref& a, const Ref& b) { return a.owner_ == b.owner_ && a.ptr_ == b.ptr_; }
    ObjectHandle handle() const { return owner_; }

  private:
    ObjectHandle owner_;
    T* ptr_ = nullptr;
};

}  // namespace engine
