// SPDX-License-Identifier: MIT
#include "game/model/GameStates.hpp"

#include <string>

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"

namespace epochs {

// Puts the game into its starting state on waking, then writes a log line that schedules its own
// successor, so the log runs as long as the component does.
std::string_view ToString(GameStatesEnum state) {
    switch (state) {
        case GameStatesEnum::game:
            return "game";
        case GameStatesEnum::upgrade:
            return "upgrade";
        case GameStatesEnum::GameStop:
            return "GameStop";
        case GameStatesEnum::Tutorial:
            return "Tutorial";
    }
    // Reached only by a value outside the enum, such as a cast integer.
    return "";
}

void GameStates::Awake() {
    gameState = GameStatesEnum::game;
    // Static, so a value left by an earlier scene would otherwise carry over.
    GridSystem::MatchActive = false;
}

void GameStates::Start() {
    Invoker();
}

void GameStates::Invoker() {
    line_ = "GameState ";
    line_ += ToString(gameState);
    line_ += GridSystem::MatchActive ? " True" : " False";
    world().LogLine(line_);
    Invoke(&GameStates::Invoker, 2.0f);
}

}  // namespace epochs
