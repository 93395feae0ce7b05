// SPDX-License-Identifier: MIT
#include "engine/FrameAdvance.hpp"

#include <algorithm>
#include <limits>

#include "engine/Recording.hpp"
#include "engine/World.hpp"

namespace engine {

// Passes idle time in whole strides, tries the rest as one idle frame, and steps the world only
// when that is refused; a second function turns the next wake into a sleep time.
void AdvanceFrame(World& world, double elapsed, double stride, float longestStep, Recorder* recorder) {
    // Noted before the frames are tried; a frame refused is noted again at its real length.
    int strides = 0;
    // Strictly greater: 1.0 elapsed at a stride of 0.25 gives 3 strides and leaves 0.25 as the
    // rest.
    for (double left = elapsed; left > stride; left -= stride) ++strides;
    if (strides > 0) {
        if (recorder != nullptr) recorder->Step(static_cast<float>(stride));
        const int idled = world.IdleFrames(static_cast<float>(stride), strides);
        for (int i = 0; i < idled; ++i) elapsed -= stride;
    }
    const auto rest = static_cast<float>(elapsed);
    if (recorder != nullptr) recorder->Step(rest);
    if (world.Idle(rest)) return;
    const float step = std::min(longestStep, rest);
    if (recorder != nullptr) recorder->Step(step);
    world.Step(step);
}

double SecondsUntilDue(const World& world) {
    const double gameWait = world.NextWake() - world.time();
    if (gameWait <= 0.0) return 0.0;
    // Game time to wall time: 2 seconds at scale 0.5 take 4.
    return world.timeScale() > 0.0f ? gameWait / world.timeScale() : std::numeric_limits<double>::infinity();
}

}  // namespace engine
