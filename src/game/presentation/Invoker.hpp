// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <vector>

#include "engine/Component.hpp"

namespace epochs {

// A designer-bound list of actions, run in order.
using ActionList = std::vector<std::function<void()>>;
void RunActions(const ActionList& actions);

// Runs its bound actions when asked, from an animation event or a control.
class Invoker : public engine::Component {
  public:
    ActionList eventt;

    void InvokeRun();
};

// A one-shot pressable object: pressed while the player is in play, it runs its bound actions and
// removes itself; pressed over a panel or during the lesson it does nothing and stays.
class ClickInvoker : public engine::Component {
  public:
    ActionList clickEvent;

    void OnPointerDown() override;
};

}  // namespace epochs
