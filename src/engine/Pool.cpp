// SPDX-License-Identifier: MIT
#include "engine/Pool.hpp"

#include <array>
#include <cstdint>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// Serves small memory requests from one free list per size class, and passes requests above
// kLargest to operator new. Allocate takes the head of its list or carves a block from the current
// chunk, and Release pushes the block back. Under AddressSanitizer, unused blocks are poisoned so
// that touching one is reported. Calls share one Pools object without a lock.
#define ENGINE_POOL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_POOL_ASAN 1
#endif
#endif

#ifdef ENGINE_POOL_ASAN
#include <sanitizer/asan_interface.h>
#define ENGINE_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define ENGINE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define ENGINE_POISON(p, n) ((void)(p), (void)(n))
#define ENGINE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::pool {

namespace {

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kChunk = 64 * 1024;

// The link lives in the free block's own first bytes, so the lists need no extra memory.
struct FreeBlock {
    FreeBlock* next;
};

struct Pools {
    std::array<FreeBlock*, kClasses> free{};
    // Chunks live as long as the process: blocks from them are handed out again, never given back.
    std::vector<void*> chunks;
    std::byte* cursor = nullptr;
    std::size_t left = 0;
};

Pools& State() {
    static Pools* pools = new Pools();  // never destroyed: objects may be released during exit
    return *pools;
}

std::size_t ClassOf(std::size_t size) {
    // With a grain of 16, sizes 0 to 16 give class 0, 17 gives 1 and 2048 gives 127, the last
    // list.
    return (size == 0 ? 0 : (size - 1) / kGrain);
}

void* Carve(Pools& pools, std::size_t bytes) {
    if (pools.left < bytes) {
        pools.cursor = static_cast<std::byte*>(::operator new(kChunk));
        pools.chunks.push_back(pools.cursor);
        pools.left = kChunk;
        ENGINE_POISON(pools.cursor, kChunk);
    }
    void* block = pools.cursor;
    pools.cursor += bytes;
    pools.left -= bytes;
    return block;
}

}  // namespace

void* Allocate(std::size_t size) {
    if (size > kLargest) return ::operator new(size);
    Pools& pools = State();
    const std::size_t index = ClassOf(size);
    const std::size_t bytes = (index + 1) * kGrain;
    void* block;
    if (FreeBlock* head = pools.free[index]) {
        // The link lies inside the poisoned block, so this must precede reading head->next.
        ENGINE_UNPOISON(head, bytes);
        pools.free[index] = head->next;
        block = head;
    } else {
        block = Carve(pools, bytes);
        ENGINE_UNPOISON(block, bytes);
    }
    return block;
}

// Blocks do not record their size: pass the size given to Allocate, or the block joins the wrong
// list.
void Release(void* block, std::size_t size) noexcept {
    if (block == nullptr) return;
    if (size > kLargest) {
        ::operator delete(block);
        return;
    }
    Pools& pools = State();
    const std::size_t index = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = pools.free[index];
    pools.free[index] = freed;
    // Poisoning comes last, since writing the link touches the block.
    ENGINE_POISON(block, (index + 1) * kGrain);
}

bool Poisons() {
#ifdef ENGINE_POOL_ASAN
    return true;
#else
    return false;
#endif
}

bool IsPoisoned(const void* address) {
#ifdef ENGINE_POOL_ASAN
    return __asan_address_is_poisoned(address) != 0;
#else
    (void)address;
    return false;
#endif
}

}  // namespace engine::pool
