// SPDX-License-Identifier: MIT
#include "engine/Drawing.hpp"
#include "engine/World.hpp"
#include "game/board/BoardReader.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/MoveUnderWay.hpp"
#include "game/model/StaticDelay.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/presentation/HapticManager.hpp"
#include "game/rules/Groups.hpp"
#include "game/rules/Merge.hpp"

namespace epochs {

namespace {
// The longest a group waits for its cards to come to rest before it gathers.
constexpr float kGatherDelay = 0.4f;
constexpr float kAbsorbTime = 0.4f;
constexpr float kVanishDelay = 0.01f;
constexpr float kSoundSpacing = 0.05f;
constexpr int kAbsorbingOrder = 10;
}  // namespace

void GridSystem::ScanGrid(const GridObjPtr& gridObject) {
    if (!gridObject || !IsResource(gridObject->cardType)) return;
    rules::Group group;
    rules::GroupFrom(MatrixCells(this), gridObject->gridX, gridObject->gridY, gridObject->cardType,
                     gridObject->cardLevel, group);
    // The group is fixed now, so a scan that cannot merge has nothing to wait for. Its sequence would
    // only pulse the busy flag, and the pulses of a restored board's cards would follow one another
    // for a quarter second each: a full board would refuse the player for twelve seconds.
    if (group.size < static_cast<std::size_t>(rules::kMergeSize)) return;
    auto scan = engine::MakeShared<MatchScan>();
    scan->gridObject = gridObject;
    scan->sameGrids.reserve(group.size);
    // Every cell of the group holds a card of its own record: that is what made it a card there.
    for (std::size_t i = 0; i < group.size; ++i) {
        const auto& [x, y] = group.cells[i];
        scan->sameGrids.push_back(CellObject(x, y)->GetComponent<Resource>()->gridObject);
    }
    StartCoroutine(MatchCard(std::move(scan)));
}

bool GridSystem::GroupAtRest(const MatchScan& scan) const {
    for (const GridObjPtr& member : scan.sameGrids) {
        const engine::GameObject* card = member->obj.get();
        if (card != nullptr && world().tweens().ActiveCount(*card) > 0) return false;
    }
    return true;
}

engine::Co GridSystem::MatchCard(std::shared_ptr<MatchScan> scan) {
    const MoveUnderWay merging;
    co_await engine::Until{[] { return !MatchActive; }};
    // A lost game's board is locked: a merge still waiting when the lose panel opened never resolves.
    if (SourceManager::GameLost()) co_return;
    BusyPulse();
    scan->sameGridCount = static_cast<int>(scan->sameGrids.size());

    // The accepted group holds the board until its cards have started to move.
    CancelInvoke(&GridSystem::MatchBoolFixer);
    const engine::Ref<engine::GameObject> mainObject = scan->gridObject->obj;
    // The group gathers once its cards have come to rest (the dropped card's slide, a new card's pop-in),
    // not after a fixed pause: the board is held no longer than the merge's own animations need.
    const double acceptedAt = world().time();
    const MatchScan* group = scan.get();
    co_await engine::Until{[this, group, acceptedAt] {
        return world().time() - acceptedAt + 1e-6 >= kGatherDelay || GroupAtRest(*group);
    }};

    scan->blub = 0.0f;
    for (const GridObjPtr& p : scan->sameGrids) {
        engine::GameObject* card = p->obj.get();
        if (card == nullptr) continue;
        world().tweens().Complete(*card);
        if (!mainObject) continue;
        HapticManager::SelectionHaptic();
        const engine::Ref<engine::GameObject> absorbed = card;
        world().tweens().Move(*card, mainObject->position(), kAbsorbTime).OnComplete([this, absorbed, scan] {
            engine::GameObject* object = absorbed.get();
            if (object == nullptr) return;
            world().tweens().Complete(*object);
            world().Destroy(*object, kVanishDelay);
            StartCoroutine(StaticDelay::Delay([] { PlaySound(SoundTypes::Blub); }, scan->blub));
            scan->blub += kSoundSpacing;
        });
        p->obj = nullptr;
    }
    scan->sameGrids.clear();
    Invoke(&GridSystem::MatchBoolFixer, 0.25f);
    if (!mainObject) co_return;
    if (auto* order = mainObject->GetComponent<engine::SortingGroup>()) order->sortingOrder = kAbsorbingOrder;
    co_await engine::Seconds{kAbsorbTime};
    if (SourceManager::GameLost()) co_return;

    const GridObjPtr& main = scan->gridObject;
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    const int value = rules::MergeValue(main->cardType, scan->sameGridCount, main->cardLevel,
                                        data.extraFoodPassive, data.extraCulturePassive);
    CollectEffectManager::EffectPlayAction.Raise(main->cardType, value, main->gridPos);
    SourceManager::SourceUpdateAction.Raise(main->cardType, value);
    EmptyGridControlAction.Raise(1);
    ResourceSystem::ThisGridLevelUpAction.Raise(main, 0);
    MergedAction.Raise(main, scan->sameGridCount, value);
}

}  // namespace epochs
