// SPDX-License-Identifier: MIT
#pragma once

#include <cmath>

namespace epochs::drawing {

// std::lround to an int, without the library call that every sprite's edges paid for each frame.
// Exact: below 2^23 a float's fraction after truncation is exact, and halves round away from zero.
inline int RoundToInt(float v) {
    constexpr float kExactBelow = 8388608.0f;
    if (!(std::fabs(v) < kExactBelow)) return static_cast<int>(std::lround(v));
    int whole = static_cast<int>(v);
    const float rest = v - static_cast<float>(whole);
    if (rest >= 0.5f) {
        ++whole;
    } else if (rest <= -0.5f) {
        --whole;
    }
    return whole;
}

}  // namespace epochs::drawing
