// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/Ref.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

// The component on the root of every card: it owns the card's cell record and its movement range.
class Resource : public engine::Component {
  public:
    GridObjPtr gridObject = engine::MakeShared<GridObj>();
    engine::Ref<engine::GameObject> sparkObj;

    // Raises the card's movement until it next changes cells, optionally with the spark effect on it.
    void MovementSkill(int movValue, bool sparkParticle);
    // Takes a beast or war block out of play: its cell is empty one second later.
    void BeastDestroy();

    void Start() override;
    // Half a second after a card appears its movement settles to the default; until then a player
    // sees it still popping in and cannot tell how far it may go.
    bool MovementSettled() const { return movementSettled_; }

  private:
    bool movementSettled_ = false;
    engine::Co SettleMovement();
    engine::Co MovementReset();
};

// A beast or war block whose vanishing has begun: it has been paid for once already.
bool IsLeaving(const Resource& card);

// Marks the beast card; it has no behaviour of its own.
class Beast : public engine::Component {};

}  // namespace epochs
