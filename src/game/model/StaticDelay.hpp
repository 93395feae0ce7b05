// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "engine/Coroutine.hpp"

namespace epochs {

struct StaticDelay {
    // A sequence that runs `action` once, `time` seconds of game time after the host starts it; never
    // inside the starting call, and never if the host is gone first.
    static engine::Co Delay(std::function<void()> action, float time);
};

}  // namespace epochs
