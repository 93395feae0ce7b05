// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>

namespace epochs {

// Counters, and the amounts the game adds to them, subtracts from them and negates, are held this far
// inside int: no sum the game forms from them can overflow. Real games stay far below both. The
// loader holds a saved record to the same bounds, so whatever the game writes it reads back as it is.
inline constexpr int kMostCount = 1'000'000'000;
inline constexpr int kMostAmount = 1'000'000;

// count + by, held at the bounds of a count instead of running past them: counters can start from a
// saved file at any value the loader accepts, and a counter stuck at its end is a far smaller fault
// than one the next load has to mend.
constexpr int CountAdd(int count, long long by, int least = -kMostCount) {
    const long long sum = static_cast<long long>(count) + std::clamp<long long>(by, -kMostCount, kMostCount);
    return static_cast<int>(std::clamp<long long>(sum, least, kMostCount));
}

}  // namespace epochs
