#pragma once

#include <algorithm>
#include <climits>

namespace epochs {

// a + b, held at the ends of int instead of running past them: counters can start from a saved file
// at any value, and a counter stuck at its end is a far smaller fault than one that wraps around.
constexpr int SaturatingAdd(int a, long long b) {
    const long long sum = static_cast<long long>(a) + std::clamp<long long>(b, INT_MIN, INT_MAX);
    return static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX));
}

}  // namespace epochs
