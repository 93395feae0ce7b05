#include "game/persistence/SaveWriter.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace epochs {
namespace {

TEST(SaveWriter, WithoutAThreadEachJobIsDoneBeforePostReturns) {
    SaveWriter writer(false);
    int done = 0;
    for (int i = 1; i <= 3; ++i) {
        writer.Post([&done, i] { done = i; });
        EXPECT_EQ(done, i);
    }
}

TEST(SaveWriter, OnItsThreadOnlyTheNewestWaitingJobRunsAndFlushWaitsForIt) {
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
