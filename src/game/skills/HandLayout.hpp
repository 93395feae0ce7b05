// SPDX-License-Identifier: MIT
#pragma once

#include <utility>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// Keeps the shown cards of the skill hand side by side from the left, in the hand's order, so that a
// card taken out (replaced by its successor, or the wonder card leaving) leaves no gap. More cards than
// fit between `first` and `last` stand closer and smaller, so every card stays on screen. A card that
// is being carried keeps its place until it is put down.
class HandLayout : public engine::Component {
  public:
    struct Place {
        engine::Ref<engine::GameObject> slot;  // the object that is moved; the card lies at its centre
        engine::Ref<engine::GameObject> card;
    };
    std::vector<Place> places;  // in the hand's order
    engine::Vec3 first;         // where the first shown card stands
    float last = 0.0f;          // the farthest right a card's centre may stand
    float pitch = 0.66f;

    void Update() override;
    bool UpdateIsIdle() const override;

  private:
    // Calls `move(slot, card, target, scale)` for every shown card whose slot stands away from its
    // place or at another size.
    template <typename Move>
    void ForEachOutOfPlace(Move move) const;
    mutable std::vector<std::pair<engine::GameObject*, engine::GameObject*>> shown_;  // slot, card
};

}  // namespace epochs
