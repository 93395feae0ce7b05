#pragma once

#include "game/model/GameDatasScriptable.hpp"

namespace epochs {

// The human points the next technology step needs: the `upgradeLevels` entry at `activeUpgradeLevel`.
// A list that ends early keeps asking its last entry and an empty one asks `fallback`, so a damaged
// record never reads past the list.
inline int NextTechThreshold(const GameDatasScriptable& data, int fallback) {
    const auto& levels = data.upgradeLevels;
    if (levels.empty()) return fallback;
    if (data.activeUpgradeLevel <= 0) return levels.front();
    const auto index = static_cast<std::size_t>(data.activeUpgradeLevel);
    return index < levels.size() ? levels[index] : levels.back();
}

}  // namespace epochs
