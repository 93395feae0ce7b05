// SPDX-License-Identifier: MIT
#include "game/persistence/SaveSettler.hpp"

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/model/MoveUnderWay.hpp"

namespace epochs {

namespace {
// Far longer than the longest chain of merges and refills takes; past it the save is written as the
// game stands, rather than holding the app up.
constexpr double kLongestSettle = 30.0;
// The step when the clock has not run yet: the fixed clock's default.
constexpr float kDefaultStep = 1.0f / 60.0f;
}  // namespace

bool MovesSettled() {
    return MoveUnderWay::Count() == 0 && !GridSystem::MatchActive;
}

double SettleMovesUnderWay(engine::World& world) {
    if (MovesSettled()) return 0.0;
    // Keys held when the app lost focus are not held any more; a held developer key would otherwise
    // keep the moves coming.
    world.input().ReleaseAllKeys();
    const float scale = world.timeScale();
    world.setTimeScale(1.0f);
    const float step = world.lastStep() > 0.0f ? world.lastStep() : kDefaultStep;
    const double start = world.time();
    while (!MovesSettled() && world.time() - start < kLongestSettle) world.Step(step);
    world.setTimeScale(scale);
    return world.time() - start;
}

}  // namespace epochs
