// SPDX-License-Identifier: MIT
#include "game/presentation/Invoker.hpp"

#include "engine/World.hpp"
#include "game/model/GameStates.hpp"

namespace epochs {

void RunActions(const ActionList& actions) {
    // A copy: an action may change the list's owner, or remove it.
    const ActionList toRun = actions;
    for (const auto& action : toRun) {
        if (action) action();
    }
}

void Invoker::InvokeRun() {
    if (!eventt.empty()) RunActions(eventt);
}

void ClickInvoker::OnPointerDown() {
    if (GameStates::gameState != GameStatesEnum::game || gameObject().destroyed()) return;
    if (!clickEvent.empty()) RunActions(clickEvent);
    world().Destroy(gameObject());
}

}  // namespace epochs
