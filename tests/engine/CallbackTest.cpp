// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "engine/Callback.hpp"

namespace engine {
namespace {

// Checks that a Callback owns what it wraps, using a shared_ptr's use count to see captures being
// held, moved and released, and a running total to see which callable ran. One capture is small
// and the other carries a 32-element array, so the same rules are tried on both sizes.
TEST(Callback, SmallAndLargeCallablesRunAndReleaseWhatTheyCaptureOnce) {
    auto kept = std::make_shared<int>(0);
    std::array<long, 32> big{};
    big[31] = 5;
    {
        Callback<int(int)> small = [kept](int add) { return *kept += add; };
        Callback<int(int)> large = [kept, big](int add) { return *kept += add + static_cast<int>(big[31]); };
        EXPECT_EQ(kept.use_count(), 3);
        EXPECT_EQ(small(1), 1);
        EXPECT_EQ(large(1), 7);

        Callback<int(int)> movedSmall = std::move(small);
        Callback<int(int)> movedLarge = std::move(large);
        EXPECT_FALSE(small);  // a moved-from callback is empty
        EXPECT_FALSE(large);
        EXPECT_EQ(kept.use_count(), 3);
        EXPECT_EQ(movedSmall(2), 9);
        EXPECT_EQ(movedLarge(0), 14);

        // Assignment must release the old small capture, taking the count from 3 to 2. The large
        // callable then answers: 14 + 0 + 5 = 19.
        movedSmall = std::move(movedLarge);
        EXPECT_EQ(kept.use_count(), 2);
        EXPECT_EQ(movedSmall(0), 19);
    }
    EXPECT_EQ(kept.use_count(), 1);
}

TEST(Callback, EmptySourcesGiveAnEmptyCallback) {
    EXPECT_FALSE(Callback<void()>());
    EXPECT_FALSE(Callback<void()>(nullptr));
    // An empty std::function is itself an object. Wrapped without a check, it would look callable
    // and throw when called.
    EXPECT_FALSE(Callback<void()>(std::function<void()>()));
    void (*none)() = nullptr;
    EXPECT_FALSE(Callback<void()>(none));
    int calls = 0;
    const std::function<void()> some = [&calls] { ++calls; };
    Callback<void()> copied = some;
    copied();
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
