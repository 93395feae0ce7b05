// SPDX-License-Identifier: MIT
#include "game/economy/EconomyState.hpp"

#include <utility>

#include "engine/Drawing.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/CollectInfos.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/economy/NextEraProgressBar.hpp"
#include "game/economy/SourceManager.hpp"

namespace epochs {

namespace {

std::string TextOf(const engine::Ref<engine::Sprite>& sprite) {
    return sprite ? sprite->text : std::string();
}

void ReadTexts(EconomyState& economy, const engine::World& world) {
    if (const SourceManager* sources = SourceManager::Instance) {
        economy.foodText = TextOf(sources->sourceFoodText);
        economy.industryText = TextOf(sources->sourceIndustryText);
        economy.humanText = TextOf(sources->sourceHumanText);
    }
    const engine::GameObject* level = world.Find("LevelText");
    if (const auto* levelText = level != nullptr ? level->GetComponent<engine::Sprite>() : nullptr) {
        economy.levelText = levelText->text;
    }
    if (NewEraShower::Instance != nullptr) economy.eraText = TextOf(NewEraShower::Instance->eraText);
}

void ReadPanels(EconomyState& economy, const engine::World& world) {
    const SourceManager* sources = SourceManager::Instance;
    if (sources != nullptr && sources->newTechAnimator &&
        sources->newTechAnimator->IsPlaying("NewTechOpen")) {
        economy.panels.emplace_back("TechPanel");
    }
    for (const char* name : {"LosePanel", "WinPanel", "EraBanner", "RestartBar"}) {
        if (world.Find(name) != nullptr) economy.panels.emplace_back(name);
    }
}

void ReadGains(EconomyState& economy, const engine::World& world) {
    const engine::GameObject* owner = world.Find("CollectEffectManager");
    const auto* manager = owner != nullptr ? owner->GetComponent<CollectEffectManager>() : nullptr;
    if (manager == nullptr) return;
    const std::pair<CardType, const std::vector<engine::Ref<engine::GameObject>>*> pools[] = {
        {CardType::food, &manager->foods},
        {CardType::industry, &manager->industries},
        {CardType::human, &manager->humans}};
    for (const auto& [kind, pool] : pools) {
        for (const auto& effect : *pool) {
            if (!effect || !effect->activeSelf()) continue;
            const auto* info = effect->GetComponent<CollectInfos>();
            const bool numbered = info != nullptr && info->plusText;
            // Where the number stands now, as it rises from the cell.
            const engine::Vec3 at = numbered ? info->plusText->gameObject().position() : effect->position();
            economy.gains.push_back({kind, numbered ? info->plusText->text : "", at.x, at.y});
        }
    }
}

}  // namespace

EconomyState ReadEconomyState(const engine::World& world) {
    EconomyState economy;
    ReadTexts(economy, world);
    ReadPanels(economy, world);
    const NextEraProgressBar* bar = NextEraProgressBar::Instance;
    economy.eraProgress = bar != nullptr && bar->fillImg ? bar->fillImg->fill : 0.0f;
    ReadGains(economy, world);
    return economy;
}

}  // namespace epochs
