// SPDX-License-Identifier: MIT
#include "game/model/BugFixer.hpp"

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/model/GameStates.hpp"

namespace epochs {

namespace {
constexpr float kLimit = 3.0f;
}

void BugFixer::Update() {
    if (!GridSystem::MatchActive) {
        timerTemp = 0.0f;
        return;
    }
    timerTemp += world().deltaTime();
    // The slack absorbs the rounding of summed frame times, so that exactly 3 s held does not trip it.
    if (timerTemp > kLimit + 1e-4f) {
        GridSystem::MatchActive = false;
        GameStates::gameState = GameStatesEnum::game;
    }
}

bool BugFixer::UpdateIsIdle() const {
    return !GridSystem::MatchActive && timerTemp == 0.0f;
}

void BugFixer::GameStateBugFix() {
    GameStates::gameState = GameStatesEnum::game;
}

}  // namespace epochs
