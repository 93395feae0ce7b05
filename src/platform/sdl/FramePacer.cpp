// SPDX-License-Identifier: MIT
#include "platform/sdl/FramePacer.hpp"

#include <algorithm>

namespace epochs::sdl {

double FramePacer::Pause(double now) {
    // A frame that ran late starts the count afresh rather than hurrying to catch up.
    due_ = started_ ? std::max(due_ + frameTime_, now) : now + frameTime_;
    started_ = true;
    return due_ - now;
}

}  // namespace epochs::sdl
