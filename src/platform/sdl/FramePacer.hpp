// SPDX-License-Identifier: MIT
#pragma once

namespace epochs::sdl {

// Holds the frame loop to its target rate, 60 frames a second unless the game asks for another.
// Where presenting waits for a display of that rate the frames already come that far apart and no
// pause is added; wherever a present does not block (no vsync, a software renderer, an X server that
// ignores vsync, a frame with nothing to show, a faster display) the loop sleeps out the rest of the
// frame, so the CPU rests.
class FramePacer {
  public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    // The rate the loop holds; 0 or less keeps 60.
    void SetTargetFrameRate(int framesPerSecond) {
        frameTime_ = framesPerSecond > 0 ? 1.0 / framesPerSecond : kFrameTime;
    }
    double frameTime() const { return frameTime_; }

    // Called once a frame is done, at `now` seconds. Returns how long to sleep.
    double Pause(double now);

  private:
    double frameTime_ = kFrameTime;
    bool started_ = false;
    double due_ = 0.0;  // when the next frame may start
};

}  // namespace epochs::sdl
