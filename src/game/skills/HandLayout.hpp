// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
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
// is being carried keeps its place until it is put down. The cards' names stand under them on two
// rows by turns, so that each may be as wide as two cards and still never meet its neighbours'.
class HandLayout : public engine::Component {
  public:
    struct Place {
        engine::Ref<engine::GameObject> slot;  // the object that is moved; the card lies at its centre
        engine::Ref<engine::GameObject> card;
        engine::Ref<engine::GameObject> title;  // the card's name, a child of the card; may be none
    };
    std::vector<Place> places;  // in the hand's order
    engine::Vec3 first;         // where the first shown card stands
    float last = 0.0f;          // the farthest right a card's centre may stand
    float pitch = 0.66f;
    // Where a name stands under its card, on the first row and on the second, in the card's own units.
    float titleY = -0.5f;
    float lowTitleY = -0.74f;

    void Update() override;
    bool UpdateIsIdle() const override;

  private:
    struct Shown {
        engine::GameObject* slot;
        engine::GameObject* card;
        engine::GameObject* title;
    };
    // Calls `move(shown, target, scale, titleY)` for every shown card whose slot stands away from its
    // place or at another size, or whose name stands on the other row; returns false when a carried
    // card was left out of place.
    template <typename Move>
    bool ForEachOutOfPlace(Move move) const;
    // Whether every card stood in its place when last laid out, and nothing has been shown, hidden or
    // destroyed nor the hand moved since: only the layout moves the slots and names, so they stand there
    // still.
    bool StillInPlace() const;
    mutable std::vector<Shown> shown_;
    bool inPlace_ = false;
    std::uint64_t laidOutAt_ = 0;  // the world's shownChanges() then
    engine::Vec3 handAt_;
    engine::Vec3 handScale_;
};

}  // namespace epochs
