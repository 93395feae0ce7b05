// SPDX-License-Identifier: MIT
#include "game/economy/GameRestartBar.hpp"

#include "engine/World.hpp"
#include "game/economy/CoveringDisplays.hpp"
#include "game/economy/DailyGame.hpp"
#include "game/economy/GameEndFigures.hpp"
#include "game/economy/PlayerRecords.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "game/tutorial/LessonReplay.hpp"

namespace epochs {

void GameRestartBar::OnEnable() {
    GameStates::gameState = GameStatesEnum::upgrade;
    world().setTimeScale(1.0f);
}

void GameRestartBar::OnDisable() {
    ReturnToGame();
    world().setTimeScale(1.0f);
}

void GameRestartBar::GameReset() {
    NewGame(0);
}

void GameRestartBar::StartDailyGame() {
    NewGame(DailyGame::Today());
}

void GameRestartBar::NewGame(int dailyDate) {
    // Asked for during a replayed lesson, the restart is of the game put aside.
    LessonReplay::Abandon();
    GameDatasScriptable& data = GameDatas::gameDataReso();
    // The best game so far, and the game given up among the games played, outlive it.
    GameEndFigures::KeepBest(data);
    PlayerRecords::GiveUpGame(data);
    const GameDatasScriptable before = data;
    data.Reset();
    PlayerRecords::Carry(before, data);
    data.tutorialComplete = true;
    data.dailyDate = dailyDate;
    // The new game replaces the old one on disk at once, in one step: a crash right after a restart
    // must find the new game, not no save at all (which would mean the lesson again).
    if (SaveSystem::instance != nullptr) SaveSystem::instance->SaveGame();
    world().LoadScene(world().activeScene());
}

void GameRestartBar::ContinueEra() {
    if (engine::GameObject* panel = gameObject().parent()) panel->SetActive(false);
}

}  // namespace epochs
