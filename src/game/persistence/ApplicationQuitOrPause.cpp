// SPDX-License-Identifier: MIT
#include "game/persistence/ApplicationQuitOrPause.hpp"

#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/persistence/SaveSettler.hpp"

namespace epochs {

// Keeps the operations to run on loss of focus in static channels, so they belong to no single
// component. Add returns the id that Remove needs.
engine::ConnectionId ApplicationQuitOrPause::Add(std::function<void()> action) {
    return quitActions.Subscribe(std::move(action));
}

void ApplicationQuitOrPause::Remove(engine::ConnectionId action) {
    quitActions.Unsubscribe(action);
}

void ApplicationQuitOrPause::RemoveAll() {
    quitActions.UnsubscribeAll();
}

void ApplicationQuitOrPause::InvokeQuitActions() {
    quitActions.Raise();
}

void ApplicationQuitOrPause::Awake() {
    // A scene change would otherwise destroy this object and end the focus watch.
    world().DontDestroyOnLoad(gameObject());
}

void ApplicationQuitOrPause::OnEnable() {
    Listen(world().focusChanged, [this](bool focused) { OnApplicationFocus(focused); });
}

void ApplicationQuitOrPause::OnApplicationFocus(bool focused) {
    if (focused) return;
    // The order matters: finished moves reach the game data, the snapshot then reads the settled
    // board, and the quit actions write both.
    SettleMovesUnderWay(world());
    settleActions.Raise();
    InvokeQuitActions();
}

}  // namespace epochs
