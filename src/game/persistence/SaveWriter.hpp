// SPDX-License-Identifier: MIT
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace epochs {

// Runs the save's file work, on a thread of its own when the platform allows it, so that a save after a
// move never holds up a frame (a write that reaches the disk takes longer than a frame on many machines).
// Only the newest record matters: a job that has not begun yet is replaced by the next one. Without a
// thread, each job is done before Post returns.
class SaveWriter {
  public:
    explicit SaveWriter(bool background);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Post(std::function<void()> job);
    // Returns once no job is running or waiting: the files are as the last job left them.
    void Flush();

  private:
    void Run();

    bool background_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> waiting_;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace epochs
