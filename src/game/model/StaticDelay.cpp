// SPDX-License-Identifier: MIT
#include "game/model/StaticDelay.hpp"

namespace epochs {

// Waits first, then calls the action kept in the coroutine's own frame.
engine::Co StaticDelay::Delay(std::function<void()> action, float time) {
    co_await engine::Seconds{time};
    action();
}

}  // namespace epochs
