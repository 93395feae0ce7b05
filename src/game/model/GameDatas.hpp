// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

#include "engine/Component.hpp"
#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// The way every part of the game reaches the one live game-data record.
class GameDatas : public engine::Component {
  public:
    static inline GameDatas* instance = nullptr;

    // The live record, loaded from the authored record "GameDatasReso" on first use; always the same one.
    static GameDatasScriptable& gameDataReso();
    // Puts the live record back to the record as shipped, as a fresh start of the app finds it.
    static void ReloadShipped();

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
};

// An authored record compiled into the game ("GameDatasReso", "GameDataDefault").
GameDatasScriptable LoadAuthoredRecord(std::string_view name);

}  // namespace epochs
