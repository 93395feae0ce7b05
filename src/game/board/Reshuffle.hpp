// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "game/presentation/ButtonShower.hpp"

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
class Reshuffle : public PressOnceButton {
  public:
    ReshuffleData data;
    std::string labelText;  // the label with "{cost}" still in it

    void ClickFunc();
    // The food a press takes now: the price, or all the food there is when less.
    int Price() const;
    // The board is jammed, the lesson over, and the player may act.
    static bool Worthwhile();
    // The label with this moment's price.
    void Refresh();
};

// Shows the way-out button while the board is jammed, and hides it once it is not.
class ReshuffleShower : public ButtonShower {
  protected:
    bool Wanted() const override { return Reshuffle::Worthwhile(); }
    bool Waits() const override;
    // The food left may fall under the price while it shows.
    void Showing(engine::GameObject& shown) override;
};

}  // namespace epochs
