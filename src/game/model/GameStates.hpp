// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.hpp"

namespace epochs {

// Owns the game state that says who may act on the board, and logs it with the busy flag every 2 s.
class GameStates : public engine::Component {
  public:
    enum class GameStatesEnum { game = 0, upgrade = 1, GameStop = 2, Tutorial = 3 };

    static inline GameStatesEnum gameState = GameStatesEnum::game;

    void Awake() override;
    void Start() override;
    void Invoker();

  private:
    std::string line_;  // kept, so that the line every 2 s reuses its memory
};

using GameStatesEnum = GameStates::GameStatesEnum;

std::string_view ToString(GameStatesEnum state);

}  // namespace epochs
