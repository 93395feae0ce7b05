#include "platform/sdl/FramePacer.hpp"

#include <algorithm>

namespace epochs::sdl {

namespace {
// Faster than any display refreshes: a present that came this soon after the last did not wait.
constexpr double kTooQuick = 1.0 / 240.0;
constexpr int kQuickFramesToDistrust = 30;
}  // namespace

double FramePacer::Pause(double now, bool presented) {
    if (!started_) {
        started_ = true;
        lastShown_ = now - frameTime_;
        due_ = now;
    }
    if (trustVsync_ && presented) {
        quickFrames_ = now - lastShown_ < kTooQuick ? quickFrames_ + 1 : 0;
        lastShown_ = now;
        if (quickFrames_ < kQuickFramesToDistrust) {
            due_ = now;
            return 0.0;
        }
        trustVsync_ = false;
    }
    // A frame that ran late starts the count afresh rather than hurrying to catch up.
    due_ = std::max(due_ + frameTime_, now);
    return due_ - now;
}

}  // namespace epochs::sdl
