// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// The designer's values of the way out of a jammed board, from "Reshuffle".
struct ReshuffleData {
    // The price in food: a part that stays and a number of rounds of the era's food cost, dearer than a
    // wasted round, far cheaper than the dozens a jam used to cost.
    int priceFood = 2;
    int priceRounds = 1;
    // Orders drawn before the way out gives up on reshuffling and clears cards instead.
    int tries = 200;
    int cardsCleared = 3;

    static ReshuffleData Load(std::vector<std::string>& problems);
};

// The button that shows above a jammed board (full, and no single move merges). Pressed, it takes its
// price in food and deals the resource cards anew among their cells, so that no three stand together
// and some single move merges: the player still has to find it. Beasts, war blocks, wonders and rockets
// keep their cells. Should no order do (too few equal cards), it clears a few cards instead, beasts
// first. Its state is the board's own, so nothing of it is saved.
class Reshuffle : public engine::Component {
  public:
    ReshuffleData data;
    std::string labelText;  // the label with "{cost}" still in it

    void ClickFunc();
    // The food a press takes now: the price, or all the food there is when less.
    int Price() const;
    // The board is jammed, the lesson over, and the player may act.
    static bool Worthwhile();
    bool pressed() const { return pressed_; }
    // The label with this moment's price.
    void Refresh();

    void OnEnable() override { pressed_ = false; }

  private:
    bool pressed_ = false;
};

// Shows the way-out button while the board is jammed, and hides it once it is not.
class ReshuffleShower : public engine::Component {
  public:
    engine::Ref<engine::GameObject> button;

    void Update() override;
    bool UpdateIsIdle() const override;

  private:
    std::optional<bool> Change() const;
};

}  // namespace epochs
