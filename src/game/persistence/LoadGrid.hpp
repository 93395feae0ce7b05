// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// Rebuilds the board from the game data's snapshot when the game scene starts.
class LoadGrid : public engine::Component {
  public:
    GameDatasScriptable* gridSaver = nullptr;

    void Start() override;
};

}  // namespace epochs
