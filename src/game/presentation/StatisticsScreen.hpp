// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "game/model/GameStates.hpp"

namespace epochs {

class GameRestartBar;

// The player's records over all games, opened from the settings menu: games played and won, the best
// score, the fastest win, the best card of each resource kind and today's daily game. While it shows
// the board takes no input; closed, the game is in the state it was before.
class StatisticsScreen : public engine::Component {
  public:
    engine::Ref<engine::Sprite> playedText;
    engine::Ref<engine::Sprite> wonText;
    engine::Ref<engine::Sprite> bestScoreText;
    engine::Ref<engine::Sprite> fastestWinText;
    std::array<engine::Ref<engine::GameObject>, 3> levelCards;  // food, industry, human
    std::array<engine::Ref<engine::Sprite>, 3> levelTexts;
    // The level badge of the small cards, which keep it however they are drawn again; 0 keeps the card's.
    float levelBadgeSide = 0.0f;
    float levelTextSize = 0.0f;
    engine::Ref<engine::Sprite> dailyText;
    // The question asked before a game in play is given up for today's.
    engine::Ref<engine::GameObject> dailyQuestion;
    // What starts the daily game when nothing is given up (the question's own restart bar).
    engine::Ref<GameRestartBar> dailyStarter;

    // Opens today's daily game: at once when no game is in play, else after the question.
    void DailyButtonClick();
    void Close();

    // A game has begun and not ended: giving it up loses something.
    static bool GameInPlay();

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::optional<GameStatesEnum> before_;
};

}  // namespace epochs
