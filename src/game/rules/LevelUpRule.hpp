// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

namespace epochs {

// The level a level-up brings a card to: the level asked for, within 1 and the kind's level cap.
constexpr int RaisedLevel(int asked, int cap) {
    return std::max(1, std::min(asked, cap));
}

// Whether a level-up to `asked` does anything to a card of `level`: a card already at what its cap
// allows is no target, so the skill is neither accepted nor paid for there, and its hint leaves the card
// dark. The game, its hints and the bot all ask this.
constexpr bool LevelUpRaises(int level, int asked, int cap) {
    return RaisedLevel(asked, cap) > level;
}

}  // namespace epochs
