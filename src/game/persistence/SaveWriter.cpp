// SPDX-License-Identifier: MIT
#include "game/persistence/SaveWriter.hpp"

namespace epochs {

SaveWriter::SaveWriter(bool background) : background_(background) {
#ifdef __EMSCRIPTEN__
    // The page has one thread; its storage is written at once anyway.
    background_ = false;
#endif
}

SaveWriter::~SaveWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void SaveWriter::Post(std::function<void()> job) {
    if (!background_) {
        job();
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(job);
        if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
    }
    changed_.notify_all();
}

void SaveWriter::Flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !running_ && !waiting_; });
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || waiting_; });
        // A job posted before the end is still done: it may be the game's last record.
        if (!waiting_) return;
        std::function<void()> job = std::move(waiting_);
        waiting_ = nullptr;
        running_ = true;
        lock.unlock();
        job();
        lock.lock();
        running_ = false;
        changed_.notify_all();
    }
}

}  // namespace epochs
