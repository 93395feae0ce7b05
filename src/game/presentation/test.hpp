// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// A developer's shortcuts while testing on a computer: F clears the board and, two seconds later, lays
// out a prepared board of human cards; T shows and enters the next era. Keys are polled every frame,
// in every game state.
class test : public engine::Component {
  public:
    static constexpr float kCreativeDelay = 2.0f;

    // Takes every card off the board, its running tweens stopped where they are; locks stay.
    void ClearAllGrid();
    void CardCreate(int x, int y, CardType cardType, int cardlevel);
    void CreativeActive();

    void Update() override;
    bool UpdateIsIdle() const override;
};

}  // namespace epochs
