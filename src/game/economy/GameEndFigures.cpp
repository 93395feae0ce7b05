// SPDX-License-Identifier: MIT
#include "game/economy/GameEndFigures.hpp"

#include <algorithm>

#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/economy/DailyGame.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/economy/PlayerRecords.hpp"
#include "game/language/Catalogue.hpp"
#include "game/model/GameDatas.hpp"
#include "game/presentation/CardLook.hpp"

namespace epochs {

namespace {

// A damaged save may hold an era past the last; it reads as the nearest real one.
Eras Clamped(Eras era) {
    // Fills an end panel with the finished game's figures each time the panel is enabled, and
    // folds the game into the records on the way. OnEnable first updates the best result, then
    // reads the board for the highest cards, computes the score and hands it to
    // PlayerRecords::FinishGame, and only then writes the lines that show bests. That order
    // matters, because those lines read the records just updated. The texts are optional: Show
    // passes over a sprite that is not set.
    return static_cast<Eras>(std::clamp(static_cast<int>(era), 0, kEraCount - 1));
}

void Show(const engine::Ref<engine::Sprite>& sprite, std::string text) {
    if (sprite) sprite->text = std::move(text);
}

}  // namespace

bool GameEndFigures::KeepBest(GameDatasScriptable& data) {
    const int era = static_cast<int>(Clamped(data.activeEra));
    const int bestEra = static_cast<int>(Clamped(data.bestEra));
    // The era decides first and technologies break a tie. Against a best of era 2 with 5
    // technologies, era 3 with 0 goes further, era 2 with 6 does too, and era 2 with 5 does not,
    // so a second call for the same game changes nothing.
    const bool further = era > bestEra || (era == bestEra && data.activeUpgradeLevel > data.bestTechnologies);
    if (further) {
        data.bestEra = static_cast<Eras>(era);
        data.bestTechnologies = data.activeUpgradeLevel;
    }
    return further;
}

int GameEndFigures::BestLevelOnBoard(CardType kind) {
    int best = 0;
    GridSystem* board = GridSystem::Instance;
    if (board == nullptr) return best;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            const engine::GameObject* cell = board->CellObject(x, y);
            const auto* card = cell != nullptr ? cell->GetComponent<Resource>() : nullptr;
            // Empty cells and cells without a Resource are passed over, so a board with no card of
            // the kind gives 0.
            if (card != nullptr && card->gridObject->cardType == kind)
                best = std::max(best, card->gridObject->cardLevel);
        }
    }
    return best;
}

void GameEndFigures::OnEnable() {
    GameDatasScriptable& data = GameDatas::gameDataReso();
    KeepBest(data);
    const Catalogue& texts = Catalogue::Current();
    Show(eraText, NewEraShower::EraName(Clamped(data.activeEra)));
    Show(roundsText, std::to_string(data.roundsPlayed));
    Show(technologiesText, std::to_string(data.activeUpgradeLevel));
    constexpr std::array<CardType, 3> kKinds{CardType::food, CardType::industry, CardType::human};
    std::array<int, 3> levels{};
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        const int level = BestLevelOnBoard(kKinds[i]);
        levels[i] = level;
        // With none of the kind on the board, the small card is still drawn as level 1 while its
        // badge reads "-".
        if (const auto& card = levelCards[i]) DecorateCard(*card, kKinds[i], std::max(level, 1));
        // Set after DecorateCard, so the badge size given here is the last one written.
        if (const auto& badge = levelTexts[i]; badge && levelBadgeSide > 0.0f) {
            badge->size = {levelBadgeSide, levelBadgeSide, 0.0f};
            badge->textSize = levelTextSize;
        }
        Show(levelTexts[i], level > 0 ? std::to_string(level) : "-");
    }
    // The era goes in as stored, since ScoreOf clamps it itself.
    parts_ = ScoreOf(LoadedScoreRules(), data.activeEra, data.activeUpgradeLevel, data.roundsPlayed, won);
    const int score = parts_.Total();
    // A game reopened on its end panel was counted before; it still holds the best if it set it.
    const bool counted = data.gameCounted;
    // The flag was copied before FinishGame receives the data, so it tells how the game stood when
    // the panel opened. The score > 0 test keeps a game of 0 points from matching an empty best of
    // 0.
    const bool newBest = PlayerRecords::FinishGame(data, won, score, levels) ||
                         (counted && score > 0 && score == data.bestScore);
    Show(eraPoints, "+" + std::to_string(parts_.era));
    Show(technologiesPoints, "+" + std::to_string(parts_.technologies));
    Show(roundsPoints, "+" + std::to_string(parts_.rounds));
    Show(scoreText, std::to_string(score));
    Show(bestScoreText, Fill(texts.Text(newBest ? "newBestScore" : "bestScore"),
                             {{"score", std::to_string(data.bestScore)}}));
    // An ordinary game clears the line. When the stored daily best belongs to another date, this
    // game's own score stands in for it.
    Show(dailyText,
         data.dailyDate == 0
             ? std::string()
             : Fill(texts.Text("dailyBest"),
                    {{"date", DailyGame::DateText(data.dailyDate)},
                     {"score",
                      std::to_string(data.dailyBestDate == data.dailyDate ? data.dailyBestScore : score)}}));
    Show(bestText, Fill(texts.Counted("bestResult", data.bestTechnologies),
                        {{"era", NewEraShower::EraName(Clamped(data.bestEra))},
                         {"technologies", std::to_string(data.bestTechnologies)}}));
}

}  // namespace epochs
