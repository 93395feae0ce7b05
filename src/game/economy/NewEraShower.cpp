// SPDX-License-Identifier: MIT
#include "game/economy/NewEraShower.hpp"

#include <algorithm>
#include <array>

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/economy/CoveringDisplays.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/economy/Thresholds.hpp"
#include "game/language/Catalogue.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/skills/SkillOpener.hpp"

namespace epochs {

namespace {

constexpr float kChangeDelay = 1.0f;
constexpr float kResumeDelay = 3.0f;

// The era change by the era that is left: the next era and its food cost per round.
struct EraChange {
    Eras next;
    int foodExpensePerRound;
};
// Indexed by the era being left, hence one entry fewer than there are eras: leaving the war era
// (5) gives the modern era at 4 food per round.
constexpr std::array<EraChange, kEraCount - 1> kChanges{{
    {Eras::classicEra, 1},
    {Eras::medievalEra, 2},
    {Eras::discoverEra, 2},
    {Eras::industrialEra, 3},
    {Eras::warEra, 3},
    {Eras::modernEra, 4},
}};

}  // namespace

std::string NewEraShower::EraName(Eras era) {
    const auto index = static_cast<int>(era);
    if (index < 0 || index >= kEraCount) return {};
    return Catalogue::Current()
        .Find("era." + std::string(ToString(era)))
        .value_or(std::string(ToString(era)));
}

void NewEraShower::OnEnable() {
    Listen(SaveSystem::GameLoadedAction, [this] { TextUpdate(); });
}

void NewEraShower::Start() {
    StartCoroutine(Resume());
}

void NewEraShower::NextEraWaiter() {
    GameDatasScriptable& data = GameDatas::gameDataReso();
    // A second call while a change is pending would start a second Waitt, and the game would skip
    // an era.
    if (data.eraComplete) return;
    data.eraComplete = true;
    StartCoroutine(Waitt());
}

int NewEraShower::EraTechnologiesLeft() {
    return SkillOpener::Instance != nullptr ? SkillOpener::Instance->ActiveEraSkillsCount() : 0;
}

engine::Co NewEraShower::Waitt() {
    // The era ends once its last technology is taken, however long the player reads the panel and
    // whatever lands on the board meanwhile: an era that ended first would take that technology away.
    const Eras era = GameDatas::gameDataReso().activeEra;
    co_await engine::Until{
        [era] { return GameDatas::gameDataReso().activeEra != era || EraTechnologiesLeft() == 0; }};
    if (GameDatas::gameDataReso().activeEra != era) {
        // The developer's key moved on to the next era first: nothing is left to arm.
        GameDatas::gameDataReso().eraComplete = false;
        co_return;
    }
    co_await engine::Seconds{kChangeDelay};
    if (NextEraShow()) GameDatas::gameDataReso().eraComplete = false;
}

bool NewEraShower::NextEraShow() {
    PlaySound(SoundTypes::CardUp);
    gds = &GameDatas::gameDataReso();
    const auto left = static_cast<std::size_t>(gds->activeEra);
    if (left >= kChanges.size()) return false;
    gds->foodExpensePerRound = kChanges[left].foodExpensePerRound;
    gds->activeEra = kChanges[left].next;
    if (gds->activeEra == Eras::warEra) {
        // The next card spawned into an empty cell is the first war block, brought at once.
        if (ResourceSystem::Instance != nullptr)
            ResourceSystem::Instance->beastRate = ResourceSystem::kForcedBeastRate;
        GridSystem::EmptyGridControlAction.Raise(1);
    }
    if (SourceManager::Instance != nullptr) SourceManager::Instance->ReofferInNewEra();
    // A missing banner is allowed: NewEraCloser then finds nothing to wait for and returns the
    // state to game.
    engine::Ref<engine::GameObject> banner = left < erasList.size() ? erasList[left] : nullptr;
    if (banner) banner->SetActive(true);
    GameStates::gameState = GameStatesEnum::upgrade;
    StartCoroutine(NewEraCloser(banner));
    TextUpdate();
    return true;
}

engine::Co NewEraShower::NewEraCloser(engine::Ref<engine::GameObject> banner) {
    co_await engine::Until{[banner] { return !banner || !banner->activeSelf(); }};
    ReturnToGame();
}

bool NewEraShower::BannerShown() const {
    return std::any_of(erasList.begin(), erasList.end(), [](const engine::Ref<engine::GameObject>& banner) {
        return banner && banner->activeSelf();
    });
}

void NewEraShower::TextUpdate() {
    const std::string name = EraName(GameDatas::gameDataReso().activeEra);
    if (eraText && !name.empty()) eraText->text = name;
}

engine::Co NewEraShower::Resume() {
    gds = &GameDatas::gameDataReso();
    // The era's name shows from the start, also while an interrupted change waits to resume.
    TextUpdate();
    if (!gds->eraComplete) co_return;
    if (EraTechnologiesLeft() > 0) {
        // Left with the era's last technology still on offer: the change waits for it to be taken, so
        // the panel is offered again, and arms the change again, as it would have been had the game
        // not been left.
        gds->eraComplete = false;
        co_return;
    }
    const int human = gds->sourceHuman;
    const int third = NextTechThreshold(*gds, 0) / 3;
    co_await engine::Until{[human, third] {
        const int now = GameDatas::gameDataReso().sourceHuman;
        return now > human || now >= third;
    }};
    co_await engine::Seconds{kResumeDelay};
    if (NextEraShow()) GameDatas::gameDataReso().eraComplete = false;
    TextUpdate();
}

}  // namespace epochs
