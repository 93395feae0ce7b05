// SPDX-License-Identifier: MIT
#include "game/presentation/StatisticsScreen.hpp"

#include <algorithm>
#include <string>

#include "game/economy/DailyGame.hpp"
#include "game/economy/GameRestartBar.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/language/Catalogue.hpp"
#include "game/model/GameDatas.hpp"
#include "game/presentation/CardLook.hpp"

namespace epochs {

namespace {

// Fills the records screen when it is enabled and holds the game in the upgrade state while it
// shows. OnEnable keeps the old state in before_ and OnDisable puts it back, so the two work as a
// pair. The texts and cards are written once per opening from the shared game data, not refreshed
// while the screen is up. The daily button asks GameInPlay whether to start today's game at once
// or to close this screen and show the question instead.
void Show(const engine::Ref<engine::Sprite>& sprite, std::string text) {
    if (sprite) sprite->text = std::move(text);
}

bool Shown(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
}

}  // namespace

// Without a SourceManager neither result panel can be showing, so the count of rounds decides
// alone.
bool StatisticsScreen::GameInPlay() {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    const SourceManager* sources = SourceManager::Instance;
    const bool ended = sources != nullptr && (Shown(sources->gameLosePanel) || Shown(sources->gameWinPanel));
    return data.roundsPlayed > 0 && !ended;
}

void StatisticsScreen::OnEnable() {
    // Must come before the state is overwritten, or OnDisable would put back upgrade itself.
    before_ = GameStates::gameState;
    GameStates::gameState = GameStatesEnum::upgrade;
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    const Catalogue& texts = Catalogue::Current();
    Show(playedText, std::to_string(data.gamesPlayed));
    Show(wonText, std::to_string(data.gamesWon));
    Show(bestScoreText, std::to_string(data.bestScore));
    // A fastest win of 0 stands for no win yet and gets its own text.
    Show(fastestWinText, data.fastestWin == 0 ? texts.Text("statNone")
                                              : Fill(texts.Counted("statRounds", data.fastestWin),
                                                     {{"rounds", std::to_string(data.fastestWin)}}));
    // The same order as levelCards, levelTexts and the levels below, since one index serves them
    // together.
    constexpr std::array<CardType, 3> kKinds{CardType::food, CardType::industry, CardType::human};
    const std::array<int, 3> levels{data.bestFoodLevel, data.bestIndustryLevel, data.bestHumanLevel};
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        // A kind with no best level yet is drawn as a level 1 card, while its badge reads "-".
        if (const auto& card = levelCards[i]) DecorateCard(*card, kKinds[i], std::max(levels[i], 1));
        if (const auto& badge = levelTexts[i]; badge && levelBadgeSide > 0.0f) {
            badge->size = {levelBadgeSide, levelBadgeSide, 0.0f};
            badge->textSize = levelTextSize;
        }
        Show(levelTexts[i], levels[i] > 0 ? std::to_string(levels[i]) : "-");
    }
    const int today = DailyGame::Today();
    // Without the test for 0, a best date of 0 would match a today of 0 and show as a record.
    Show(dailyText, data.dailyBestDate == today && today != 0
                        ? Fill(texts.Text("statDailyBest"), {{"date", DailyGame::DateText(today)},
                                                             {"score", std::to_string(data.dailyBestScore)}})
                        : Fill(texts.Text("statDailyNone"), {{"date", DailyGame::DateText(today)}}));
}

void StatisticsScreen::OnDisable() {
    // Only the hold this screen put on: a state changed while it showed (a restart) stands.
    if (before_ && GameStates::gameState == GameStatesEnum::upgrade) GameStates::gameState = *before_;
    before_.reset();
}

void StatisticsScreen::Close() {
    gameObject().SetActive(false);
}

void StatisticsScreen::DailyButtonClick() {
    if (GameInPlay()) {
        Close();
        if (dailyQuestion) dailyQuestion->SetActive(true);
        return;
    }
    if (dailyStarter) dailyStarter->StartDailyGame();
}

}  // namespace epochs
