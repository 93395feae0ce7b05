// SPDX-License-Identifier: MIT
#include "platform/sdl/ControllerWatch.hpp"

namespace epochs::sdl {

bool ControllerWatch::Due(double now, bool anyOpen) {
    if (anyOpen) {
        due_ = true;
        return false;
    }
    // With last_ at 1.0, a call at 1.2 is refused and one at 1.25 looks.
    if (!due_ && now - last_ < kLookEvery) return false;
    due_ = false;
    last_ = now;
    return true;
}

}  // namespace epochs::sdl
