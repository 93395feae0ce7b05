// SPDX-License-Identifier: MIT
#include "game/persistence/AutoSave.hpp"

#include "game/economy/SourceManager.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/GridSaveSystem.hpp"
#include "game/persistence/SaveSettler.hpp"
#include "game/persistence/SaveSystem.hpp"

namespace epochs {

AutoSave::Signature AutoSave::Now() {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    return {data.activeUpgradeLevel, data.activeEra,        data.eraComplete,     data.activeSkills.size(),
            data.soundSetting,       data.vibrationSetting, data.tutorialComplete};
}

void AutoSave::OnEnable() {
    // A move is a round; a skill used, a beast taken, a wonder's point reach the counters. The opening
    // layout and the cards a restart lays out are none of these: nothing is written for them.
    Listen(SourceManager::NextRoundAction, [this] { changed_ = true; });
    Listen(SourceManager::SourceUpdateAction, [this](CardType, int) { changed_ = true; });
}

void AutoSave::Start() {
    // What the game opened on is on disk already.
    Rebase();
}

void AutoSave::Rebase() {
    written_ = Now();
    changed_ = false;
    writesSeen_ = SaveSystem::instance != nullptr ? SaveSystem::instance->writes() : 0;
}

bool AutoSave::WrittenElsewhere() const {
    return SaveSystem::instance != nullptr && SaveSystem::instance->writes() != writesSeen_;
}

bool AutoSave::Due() const {
    return world().services().savesEachMove && (changed_ || !(Now() == written_)) && MovesSettled();
}

bool AutoSave::UpdateIsIdle() const {
    return !Due() && !WrittenElsewhere();
}

void AutoSave::Update() {
    if (WrittenElsewhere()) {
        Rebase();
        return;
    }
    if (!Due() || SaveSystem::instance == nullptr) return;
    copy_ = GameDatas::gameDataReso();
    GridSaveSystem::SnapshotInto(copy_.activeGridObjects);
    SaveSystem::instance->SaveInBackground(copy_);
    Rebase();
    MoveSaved.Raise();
}

}  // namespace epochs
