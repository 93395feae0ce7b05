#pragma once

namespace epochs::sdl {

// Holds the frame loop to 60 frames a second. Where presenting waits for a 60 Hz display the frames
// already come that far apart and no pause is added; wherever a present does not block (no vsync, a
// software renderer, an X server that ignores vsync, a frame with nothing to show, a faster display)
// the loop sleeps out the rest of the frame, so the CPU rests.
class FramePacer {
  public:
    static constexpr double kFrameTime = 1.0 / 60.0;

    // Called once a frame is done, at `now` seconds. Returns how long to sleep.
    double Pause(double now);

  private:
    bool started_ = false;
    double due_ = 0.0;  // when the next frame may start
};

}  // namespace epochs::sdl
