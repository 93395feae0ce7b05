#pragma once

namespace epochs::sdl {

// Holds the frame loop to the display: where presenting waits for vsync nothing more is done;
// otherwise (when there is no vsync, when it turns out not to wait, as under some X servers, or when
// a frame had nothing new to present) the loop sleeps to hold 60 frames a second, so the CPU rests
// between frames.
class FramePacer {
  public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    explicit FramePacer(bool vsync) : trustVsync_(vsync) {}

    // The rate the loop holds when it paces itself; 0 or less keeps 60.
    void SetTargetFrameRate(int framesPerSecond) {
        frameTime_ = framesPerSecond > 0 ? 1.0 / framesPerSecond : kFrameTime;
    }

    // Called once a frame is done, at `now` seconds; `presented` says whether it was shown (and so
    // may have waited for the display). Returns how long to sleep.
    double Pause(double now, bool presented);
    bool capping() const { return !trustVsync_; }

  private:
    bool trustVsync_;
    double frameTime_ = kFrameTime;
    bool started_ = false;
    double due_ = 0.0;  // when the next frame may start without vsync's wait
    double lastShown_ = 0.0;
    int quickFrames_ = 0;  // presents in a row much faster than any display refreshes
};

}  // namespace epochs::sdl
