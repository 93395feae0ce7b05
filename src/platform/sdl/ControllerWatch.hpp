// SPDX-License-Identifier: MIT
#pragma once

namespace epochs::sdl {

// When the frame loop looks for a newly plugged game controller. Left to itself SDL looks through the
// machine's controller devices at every event pump, a few system calls and locks a frame, most often
// for no controller at all. While one is open SDL reads it at every pump as before, so that no press
// waits; with none open, the loop looks every kLookEvery seconds.
class ControllerWatch {
  public:
    static constexpr double kLookEvery = 0.25;

    // Whether to look at `now` seconds, given whether a controller is open; the first call always does,
    // and so does the first after a controller has gone.
    bool Due(double now, bool anyOpen);

  private:
    bool due_ = true;
    double last_ = 0.0;  // when the loop last looked
};

}  // namespace epochs::sdl
