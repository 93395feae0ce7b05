// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// The restart of the whole game, and the closing of the panel that offers it. While its panel is
// shown the board takes no input.
class GameRestartBar : public engine::Component {
  public:
    static inline GameRestartBar* Instance = nullptr;

    engine::Ref<engine::Sprite> fillImage;

    // A new game: the default record, no lesson, no save file, the game scene loaded afresh.
    void GameReset();
    // The same, into today's daily game: the cards everyone gets on this date.
    void StartDailyGame();
    // Closes the panel that holds this bar and plays on.
    void ContinueEra();

    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }

  private:
    // A new game, the daily game of `dailyDate` unless it is 0; the player's records go along.
    void NewGame(int dailyDate);
};

}  // namespace epochs
