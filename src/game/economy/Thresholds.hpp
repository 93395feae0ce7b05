// SPDX-License-Identifier: MIT
#pragma once

#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// The human points technology step `step` needs: the `upgradeLevels` entry at that index. A list that
// ends early keeps asking its last entry and an empty one asks `fallback`, so a damaged record never
// reads past the list.
inline int TechThresholdAt(const GameDatasScriptable& data, int step, int fallback) {
    const auto& levels = data.upgradeLevels;
    if (levels.empty()) return fallback;
    if (step <= 0) return levels.front();
    const auto index = static_cast<std::size_t>(step);
    return index < levels.size() ? levels[index] : levels.back();
}

// The human points the next technology step needs: the entry at `activeUpgradeLevel`.
inline int NextTechThreshold(const GameDatasScriptable& data, int fallback) {
    return TechThresholdAt(data, data.activeUpgradeLevel, fallback);
}

}  // namespace epochs
