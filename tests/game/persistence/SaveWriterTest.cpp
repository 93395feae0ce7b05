// SPDX-License-Identifier: MIT
#include "game/persistence/SaveWriter.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace epochs {
namespace {

// The page's writer has no thread of its own: a job that waits for the test to go on would wait for good.
#ifdef __EMSCRIPTEN__
#define SKIP_WITHOUT_THREADS() GTEST_SKIP() << "the page writes without a thread"
#else
#define SKIP_WITHOUT_THREADS() (void)0
#endif

TEST(SaveWriter, WithoutAThreadEachJobIsDoneBeforePostReturns) {
    SaveWriter writer(false);
    int done = 0;
    for (int i = 1; i <= 3; ++i) {
        writer.Post([&done, i] { done = i; });
        EXPECT_EQ(done, i);
    }
}

TEST(SaveWriter, OnItsThreadOnlyTheNewestWaitingJobRunsAndFlushWaitsForIt) {
    SKIP_WITHOUT_THREADS();
    SaveWriter writer(true);
    std::atomic<int> last = 0;
    std::atomic<int> runs = 0;
    std::atomic<bool> open = false;
    // The first job holds the thread, so that the next ones queue up behind it.
    writer.Post([&] {
        while (!open) std::this_thread::yield();
        runs += 1;
    });
    for (int i = 1; i <= 50; ++i)
        writer.Post([&, i] {
            last = i;
            runs += 1;
        });
    open = true;
    writer.Flush();
    EXPECT_EQ(last, 50) << "the newest record is the one on disk";
    EXPECT_LE(runs, 3) << "records overtaken while they waited are never written";
}

TEST(SaveWriter, AJobStillWaitingAtTheEndIsDone) {
    SKIP_WITHOUT_THREADS();
    std::atomic<int> last = 0;
    {
        SaveWriter writer(true);
        std::atomic<bool> open = false;
        writer.Post([&] {
            while (!open) std::this_thread::yield();
        });
        writer.Post([&] { last = 7; });
        open = true;
    }
    EXPECT_EQ(last, 7) << "the game's last record is written before the writer goes";
}

}  // namespace
}  // namespace epochs
