// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"

namespace epochs {

// Prices the wonder card by the wonders standing on the board, takes it out of the hand once four
// stand, and tells the card factory which wonder comes next.
class ReligiousFixer : public engine::Component {
  public:
    static constexpr float kRecountDelay = 0.2f;
    static constexpr int kMostWonders = 3;
    static constexpr int kBasePrice = 15;
    static constexpr int kPricePerWonder = 15;

    // The index, in the game data's wonders, of the wonder the next use creates.
    static inline int activeRelig = 0;
    // Forgets the count, as a new game with no wonder standing begins; the recount sets it again.
    static void ResetCount() { activeRelig = 0; }

    void SkillControl();
    void ControlFunc();

    void Start() override;
};

}  // namespace epochs
