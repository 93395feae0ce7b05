#include "platform/headless/Settle.hpp"

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/GridSaveSystem.hpp"

namespace epochs::headless {

namespace {

bool Busy(const engine::Component* component) {
    return component != nullptr && component->HasCoroutines();
}

}  // namespace

bool ReadyForPlayer() {
    if (GridSystem::MatchActive || GameDatas::gameDataReso().eraComplete) return false;
    // The board's merges and refills, the counts and the technology waiter, the era change under way.
    return !Busy(GridSystem::Instance) && !Busy(SourceManager::Instance) && !Busy(NewEraShower::Instance);
}

bool Settled(const engine::World& world) {
    if (!ReadyForPlayer()) return false;
    const engine::GameObject* saver = world.Find("GridSaveSystem");
    return saver == nullptr || !Busy(saver->GetComponent<GridSaveSystem>());
}

}  // namespace epochs::headless
