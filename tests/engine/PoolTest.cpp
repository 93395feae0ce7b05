// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/Pool.hpp"
#include "engine/World.hpp"

namespace engine {
namespace {

// Checks the memory pool directly, through Allocate and Release on raw sizes, and indirectly,
// through the objects and components of a World. Both pool calls take a size, and a block goes
// back under a size from the same step it was asked for, because the size picks the free list. The
// poisoning tests skip themselves when pool::Poisons() is false. Where a World is used, Destroy is
// followed by a Step, which carries out the destruction and gives the memory back.
constexpr float kFrame = 1.0f / 60.0f;

// With an alignment of 16, the first request of 33 bytes rounds up to 48, so a later request for
// 48 gets that block back, while 64 belongs to another list.
TEST(Pool, ReleasedBlockIsHandedOutAgainForItsSizeOnly) {
    // Sizes go up in steps of the strictest alignment; two sizes within one step share a free list.
    constexpr std::size_t kStep = alignof(std::max_align_t);
    void* first = pool::Allocate(2 * kStep + 1);
    pool::Release(first, 2 * kStep + 1);
    // Asked for before the matching size, so a pool that ignored sizes would hand out first here.
    void* other = pool::Allocate(4 * kStep);
    void* again = pool::Allocate(3 * kStep);
    EXPECT_EQ(again, first);
    EXPECT_NE(other, first);
    pool::Release(again, 3 * kStep);
    pool::Release(other, 4 * kStep);
}

TEST(Pool, BlocksAreAlignedAndDoNotOverlap) {
    struct Case {
        std::size_t size;
    };
    for (const Case c : {Case{1}, Case{16}, Case{17}, Case{200}, Case{2048}, Case{2049}, Case{100000}}) {
        SCOPED_TRACE(c.size);
        std::vector<unsigned char*> blocks;
        for (int i = 0; i < 50; ++i) {
            auto* block = static_cast<unsigned char*>(pool::Allocate(c.size));
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
            std::memset(block, i, c.size);
            blocks.push_back(block);
        }
        // Checked only once all 50 blocks are filled, so a later block that overlapped an earlier
        // one would have overwritten its number.
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(blocks[i][0], i);
            EXPECT_EQ(blocks[i][c.size - 1], i);
        }
        for (unsigned char* block : blocks) pool::Release(block, c.size);
    }
}

TEST(Pool, ReleasedBlocksArePoisonedUnderTheSanitizer) {
    if (!pool::Poisons()) GTEST_SKIP() << "built without AddressSanitizer";
    void* block = pool::Allocate(96);
    EXPECT_FALSE(pool::IsPoisoned(block));
    pool::Release(block, 96);
    EXPECT_TRUE(pool::IsPoisoned(block));
    EXPECT_TRUE(pool::IsPoisoned(static_cast<char*>(block) + 95));
    void* again = pool::Allocate(96);
    EXPECT_FALSE(pool::IsPoisoned(again));
    pool::Release(again, 96);
}

class Counter : public Component {
  public:
    // Neither zero nor the 99 written by the test, so cleared memory and leftover memory would
    // both show.
    int value = 7;
};

TEST(Pool, ObjectsMadeInReleasedMemoryStartAsNew) {
    World world;
    world.Step(kFrame);
    GameObject& first = world.CreateObject("Card");
    first.AddComponent<Counter>().value = 99;
    first.setTag("Beast");
    world.Destroy(first);
    world.Step(kFrame);
    GameObject& second = world.CreateObject("Card");
    auto& counter = second.AddComponent<Counter>();
    EXPECT_EQ(counter.value, 7);
    EXPECT_EQ(second.tag(), "Untagged");
    EXPECT_EQ(second.components().size(), 1u);
    EXPECT_TRUE(second.children().empty());
}

void ReadComponentOfDestroyedObject() {
    World world;
    GameObject& object = world.CreateObject("Card");
    Counter* counter = &object.AddComponent<Counter>();
    world.Destroy(object);
    world.Step(kFrame);
    // The volatile target keeps the compiler from dropping a read whose result goes unused.
    volatile int read = counter->value;
    (void)read;
}

TEST(PoolDeathTest, UseOfADestroyedObjectIsReportedUnderTheSanitizer) {
    if (!pool::Poisons()) GTEST_SKIP() << "built without AddressSanitizer";
    EXPECT_DEATH_IF_SUPPORTED(ReadComponentOfDestroyedObject(), "use-after-poison");
}

}  // namespace
}  // namespace engine
