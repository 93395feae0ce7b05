// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <utility>

namespace engine {

// Blocks that the scene makes and drops all the time (objects, components and their lists, tween
// states, sequence frames) go back to a free list of their size rather than to the heap, so a busy
// board stops allocating once it has seen its largest moment. Larger blocks go to the heap. The game
// runs on one thread.
namespace pool {
void* Allocate(std::size_t size);
void Release(void* block, std::size_t size) noexcept;
// Under AddressSanitizer a released block is poisoned until it is handed out again, so a use after
// release is reported as one after a delete would be.
bool Poisons();
bool IsPoisoned(const void* address);
}  // namespace pool

// For the standard containers of scene objects.
template <typename T>
struct PoolAllocator {
    using value_type = T;
    PoolAllocator() = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(pool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept { pool::Release(p, n * sizeof(T)); }
    template <typename U>
    friend bool operator==(const PoolAllocator&, const PoolAllocator<U>&) {
        return true;
    }
};

// A base that puts a class's objects in the pool; with a virtual destructor, delete gets the size of
// the object's own class back.
struct Pooled {
    static void* operator new(std::size_t size) { return pool::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { pool::Release(block, size); }
};

// Text owned by pooled objects: names longer than a string keeps in place come from the pool too.
using PoolString = std::basic_string<char, std::char_traits<char>, PoolAllocator<char>>;

// make_shared with the object and its count in the pool, for the records that merges and refills
// hand around.
template <typename T, typename... Args>
std::shared_ptr<T> MakeShared(Args&&... args) {
    return std::allocate_shared<T>(PoolAllocator<T>(), std::forward<Args>(args)...);
}

}  // namespace engine
