// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"

namespace epochs {

// Watches the app's focus for the whole run: when the app loses focus (or quits) it lets the moves
// under way finish (SaveSettler), then runs the operations that write the game away.
class ApplicationQuitOrPause : public engine::Component {
  public:
    // What runs when the app loses focus: the save.
    static inline engine::Channel<> quitActions;
    // What runs just before quitActions, so that the record they write holds one moment of the game:
    // state that follows the game with a delay (the board snapshot) catches up here.
    static inline engine::Channel<> settleActions;

    static engine::ConnectionId Add(std::function<void()> action);
    // Removing an entry that is not there changes nothing.
    static void Remove(engine::ConnectionId action);
    static void RemoveAll();
    static void InvokeQuitActions();

    void Awake() override;
    void OnEnable() override;
    void OnApplicationFocus(bool focused);
};

}  // namespace epochs
