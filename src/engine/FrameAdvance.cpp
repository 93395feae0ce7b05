#include "engine/FrameAdvance.hpp"

#include <algorithm>
#include <limits>

#include "engine/Recording.hpp"
#include "engine/World.hpp"

namespace engine {

void AdvanceFrame(World& world, double elapsed, double stride, float longestStep, Recorder* recorder) {
    // Noted before the frame is tried; a frame refused is noted again at its real length.
    const auto idle = [&world, recorder](float dt) {
        if (recorder != nullptr) recorder->Step(dt);
        return world.Idle(dt);
    };
    while (elapsed > stride && idle(static_cast<float>(stride))) elapsed -= stride;
    const auto rest = static_cast<float>(elapsed);
    if (idle(rest)) return;
    const float step = std::min(longestStep, rest);
    if (recorder != nullptr) recorder->Step(step);
    world.Step(step);
}

double SecondsUntilDue(const World& world) {
    const double gameWait = world.NextWake() - world.time();
    if (gameWait <= 0.0) return 0.0;
    return world.timeScale() > 0.0f ? gameWait / world.timeScale() : std::numeric_limits<double>::infinity();
}

}  // namespace engine
