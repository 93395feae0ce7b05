// SPDX-License-Identifier: MIT
#include "game/economy/EconomyState.hpp"

#include <utility>

#include "engine/Drawing.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/CollectInfos.hpp"
#include "game/economy/GameEndFigures.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/economy/NextEraProgressBar.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "game/presentation/StatisticsScreen.hpp"

namespace epochs {

namespace {

// Gathers what the economy shows from live scene objects into plain values. ReadEconomyState runs
// one reader after another, and each fills its own part of the same EconomyState; a reader that
// does not find its object leaves the defaults, so the call works on a scene that is partly built.
// ReadEconomyActivity and ReadEconomyCounters skip the scene search and read the game data and
// static instances, which keeps them cheap enough for every frame. Nothing here changes the game.
std::string TextOf(const engine::Ref<engine::Sprite>& sprite) {
    return sprite ? sprite->text : std::string();
}

void ReadTexts(EconomyState& economy, const engine::World& world) {
    if (const SourceManager* sources = SourceManager::Instance) {
        economy.foodText = TextOf(sources->sourceFoodText);
        economy.industryText = TextOf(sources->sourceIndustryText);
        economy.humanText = TextOf(sources->sourceHumanText);
    }
    // The level's text is looked up by object name, so renaming "LevelText" in the scene would
    // leave this text empty without an error.
    const engine::GameObject* level = world.Find("LevelText");
    if (const auto* levelText = level != nullptr ? level->GetComponent<engine::Sprite>() : nullptr) {
        economy.levelText = levelText->text;
    }
    if (NewEraShower::Instance != nullptr) economy.eraText = TextOf(NewEraShower::Instance->eraText);
}

void ReadPanels(EconomyState& economy, const engine::World& world) {
    const SourceManager* sources = SourceManager::Instance;
    // The technology panel is judged by its animator's state, not by whether its object is found.
    // It is added first, which gives the list its fixed order.
    if (sources != nullptr && sources->newTechAnimator &&
        sources->newTechAnimator->IsPlaying("NewTechOpen")) {
        economy.panels.emplace_back("TechPanel");
    }
    for (const char* name :
         {"LosePanel", "WinPanel", "EraBanner", "RestartBar", "StatisticsPanel", "DailyBar"}) {
        // A name that Find returns counts as a panel that is up, and the same string goes into the
        // list for readers to compare.
        if (world.Find(name) != nullptr) economy.panels.emplace_back(name);
    }
}

void ReadGains(EconomyState& economy, const engine::World& world) {
    const engine::GameObject* owner = world.Find("CollectEffectManager");
    const auto* manager = owner != nullptr ? owner->GetComponent<CollectEffectManager>() : nullptr;
    // Without the manager the list of gains stays empty, the same as when no gain is rising.
    if (manager == nullptr) return;
    const std::pair<CardType, const std::vector<engine::Ref<engine::GameObject>>*> pools[] = {
        {CardType::food, &manager->foods},
        {CardType::industry, &manager->industries},
        {CardType::human, &manager->humans}};
    for (const auto& [kind, pool] : pools) {
        for (const auto& effect : *pool) {
            // A hidden object is waiting in its pool and shows no gain.
            if (!effect || !effect->activeSelf()) continue;
            const auto* info = effect->GetComponent<CollectInfos>();
            // An effect without a number is still listed, with an empty text and the effect
            // object's own place.
            const bool numbered = info != nullptr && info->plusText;
            // Where the number stands now, as it rises from the cell.
            const engine::Vec3 at = numbered ? info->plusText->gameObject().position() : effect->position();
            economy.gains.push_back({kind, numbered ? info->plusText->text : "", at.x, at.y});
        }
    }
}

void ReadScore(EconomyState& economy, const engine::World& world) {
    const GameEndFigures* figures = nullptr;
    // The win panel is looked up last, so if both panels are found its figures are the ones
    // reported.
    for (const char* name : {"LosePanel", "WinPanel"}) {
        if (const engine::GameObject* panel = world.Find(name))
            figures = panel->GetComponent<GameEndFigures>();
    }
    // Leaving here keeps the score as nullopt, which tells readers that no end panel shows; a
    // score of zeros would look like a finished game.
    if (figures == nullptr) return;
    const ScoreParts& parts = figures->parts();
    // Filled by position: the values must keep the order of EndScore's fields, where four ints and
    // then three strings could be swapped without a compile error.
    economy.score = EndScore{parts.era,
                             parts.technologies,
                             parts.rounds,
                             parts.Total(),
                             TextOf(figures->scoreText),
                             TextOf(figures->bestScoreText),
                             TextOf(figures->dailyText)};
}

void ReadStatistics(EconomyState& economy, const engine::World& world) {
    const engine::GameObject* panel = world.Find("StatisticsPanel");
    const auto* screen = panel != nullptr ? panel->GetComponent<StatisticsScreen>() : nullptr;
    if (screen == nullptr) return;
    StatisticsShown shown{TextOf(screen->playedText),    TextOf(screen->wonText),
                          TextOf(screen->bestScoreText), TextOf(screen->fastestWinText),
                          TextOf(screen->dailyText),     {}};
    // levelTexts is read in step with bestCards, whose three places stand for food, industry and
    // human.
    for (std::size_t i = 0; i < shown.bestCards.size(); ++i)
        shown.bestCards[i] = TextOf(screen->levelTexts[i]);
    economy.statistics = std::move(shown);
}

}  // namespace

EconomyState ReadEconomyState(const engine::World& world) {
    EconomyState economy;
    ReadTexts(economy, world);
    ReadPanels(economy, world);
    const NextEraProgressBar* bar = NextEraProgressBar::Instance;
    // The bar's image is checked as well as the bar, and 0 stands for either one missing.
    economy.eraProgress = bar != nullptr && bar->fillImg ? bar->fillImg->fill : 0.0f;
    ReadGains(economy, world);
    ReadScore(economy, world);
    ReadStatistics(economy, world);
    return economy;
}

EconomyActivity ReadEconomyActivity() {
    EconomyActivity activity;
    activity.eraComplete = GameDatas::gameDataReso().eraComplete;
    // A running coroutine on the source manager is taken as the sign that counting goes on; a new
    // coroutine added there would be reported as counting too.
    activity.counting = SourceManager::Instance != nullptr && SourceManager::Instance->HasCoroutines();
    activity.eraChanging = NewEraShower::Instance != nullptr && NewEraShower::Instance->HasCoroutines();
    return activity;
}

EconomyCounters ReadEconomyCounters() {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    // Filled by position in the order of EconomyCounters. The last member views upgradeLevels
    // without copying it, so a reader that keeps it past a change of that list holds a dangling
    // view.
    return {data.sourceFood, data.sourceIndustry,     data.sourceHuman,  data.foodExpensePerRound,
            data.activeEra,  data.activeUpgradeLevel, data.upgradeLevels};
}

}  // namespace epochs
