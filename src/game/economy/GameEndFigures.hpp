// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string>

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "game/economy/GameScore.hpp"
#include "game/model/Enums.hpp"
#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// What a finished game achieved, shown on the win and lose panels: the era reached, the rounds played,
// the technologies taken, the points each earned and the score they make, the best card of each
// resource kind, and the best game and score so far. Showing the figures also folds this game into the
// player's records, which the save keeps.
class GameEndFigures : public engine::Component {
  public:
    bool won = false;  // the win panel's figures: the rounds earn points
    engine::Ref<engine::Sprite> eraText;
    engine::Ref<engine::Sprite> roundsText;
    engine::Ref<engine::Sprite> technologiesText;
    // The points of the era, the technologies and the rounds, and their sum.
    engine::Ref<engine::Sprite> eraPoints;
    engine::Ref<engine::Sprite> technologiesPoints;
    engine::Ref<engine::Sprite> roundsPoints;
    engine::Ref<engine::Sprite> scoreText;
    // The best score ("bestScore", or "newBestScore" when this game set it) and, for a daily game, its
    // day's best ("dailyBest").
    engine::Ref<engine::Sprite> bestScoreText;
    engine::Ref<engine::Sprite> dailyText;
    // Food, industry, human: a small card of the highest level on the board when the game ended, and
    // the text of its level badge ("-" when the board held none of the kind).
    std::array<engine::Ref<engine::GameObject>, 3> levelCards;
    std::array<engine::Ref<engine::Sprite>, 3> levelTexts;
    // The level badge of the small cards, which keep it however they are drawn again; a side of 0 keeps
    // the card's own.
    float levelBadgeSide = 0.0f;
    float levelTextSize = 0.0f;
    // The best game's line, from the counting text "bestResult", whose "{era}" and "{technologies}"
    // stand for its figures.
    engine::Ref<engine::Sprite> bestText;

    // Records this game in the best result when it went further: a later era, or as far with more
    // technologies. Returns whether it did.
    static bool KeepBest(GameDatasScriptable& data);
    // The highest level of a kind among the cards on the board, 0 without one.
    static int BestLevelOnBoard(CardType kind);

    void OnEnable() override;

    // The score as last shown.
    const ScoreParts& parts() const { return parts_; }

  private:
    ScoreParts parts_;
};

}  // namespace epochs
