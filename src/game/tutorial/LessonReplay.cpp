// SPDX-License-Identifier: MIT
#include "game/tutorial/LessonReplay.hpp"

#include "engine/World.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/ApplicationQuitOrPause.hpp"

namespace epochs {

void LessonReplay::Begin(engine::World& world) {
    if (Active()) return;
    // What a loss of focus writes: the save on disk is the game, whatever happens in the lesson.
    ApplicationQuitOrPause::settleActions.Raise();
    ApplicationQuitOrPause::InvokeQuitActions();
    GameDatasScriptable& data = GameDatas::gameDataReso();
    kept = data;
    // The lesson begins as on a first start: it resets the record it plays on itself.
    data.tutorialComplete = false;
    world.LoadScene(world.activeScene());
}

void LessonReplay::End(engine::World& world) {
    if (!Active()) return;
    Abandon();
    world.LoadScene(world.activeScene());
}

void LessonReplay::Abandon() {
    if (!Active()) return;
    GameDatas::gameDataReso() = *kept;
    kept.reset();
}

}  // namespace epochs
