// SPDX-License-Identifier: MIT
#include "platform/headless/Settle.hpp"

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/GridSaveSystem.hpp"
#include "game/skills/SkillOpener.hpp"

namespace epochs::headless {

namespace {

bool Busy(const engine::Component* component) {
    return component != nullptr && component->HasCoroutines();
}

// Every card on the board has come in and taken its movement.
bool CardsSettled() {
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
            const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
            if (card != nullptr && !card->MovementSettled()) return false;
        }
    }
    return true;
}

}  // namespace

bool ReadyForPlayer() {
    // The start-up scene is no board to play on, nor a game scene that has not yet laid out its cards.
    if (GridSystem::Instance == nullptr || !GridSystem::Instance->started()) return false;
    // The technology panel waits for the player's pick, even when it offers the era's last technology
    // and the era change it arms waits for that pick.
    const bool choosing = SkillOpener::Instance != nullptr && !SkillOpener::Instance->Offer().empty();
    if (GridSystem::MatchActive || (GameDatas::gameDataReso().eraComplete && !choosing) || !CardsSettled())
        return false;
    // The board's merges and refills, the counts and the technology waiter, the era change under way.
    return !Busy(GridSystem::Instance) && !Busy(SourceManager::Instance) &&
           (choosing || !Busy(NewEraShower::Instance));
}

bool Settled(const engine::World& world) {
    if (!ReadyForPlayer()) return false;
    const engine::GameObject* saver = world.Find("GridSaveSystem");
    return saver == nullptr || !Busy(saver->GetComponent<GridSaveSystem>());
}

}  // namespace epochs::headless
