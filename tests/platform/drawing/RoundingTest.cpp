// SPDX-License-Identifier: MIT
#include "platform/drawing/Rounding.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace epochs::drawing {
namespace {

// Holds RoundToInt to the results of std::lround, first on chosen awkward values and their nearest
// neighbours, then on a dense sample of the pixel range.
TEST(Rounding, AgreesWithLroundOnHalvesAndNeighbours) {
    // 0.49999997f is the float just below one half: adding 0.5 to it in float gives 1, so adding
    // and truncating would round it wrongly. From 8388608 on, floats have no fraction left.
    const float cases[] = {0.0f,       -0.0f,       0.5f,       -0.5f,       1.5f,
                           -1.5f,      2.5f,        -2.5f,      0.49999997f, -0.49999997f,
                           8388607.5f, -8388607.5f, 8388608.0f, 1.0e9f,      -1.0e9f};
    for (const float v : cases) {
        EXPECT_EQ(RoundToInt(v), static_cast<int>(std::lround(v))) << v;
        EXPECT_EQ(RoundToInt(std::nextafter(v, 1.0e10f)),
                  static_cast<int>(std::lround(std::nextafter(v, 1.0e10f))))
            << v;
        EXPECT_EQ(RoundToInt(std::nextafter(v, -1.0e10f)),
                  static_cast<int>(std::lround(std::nextafter(v, -1.0e10f))))
            << v;
    }
}

// Pixel coordinates, sizes and their sums: every float of either sign up to a million, sampled densely.
TEST(Rounding, AgreesWithLroundAcrossTheRangeOfPixels) {
    const std::uint32_t last = std::bit_cast<std::uint32_t>(1.0e6f);
    int mismatches = 0;
    // Bit patterns of non-negative floats rise with their values, so counting up to that of 1.0e6f
    // walks the range in order.
    for (std::uint32_t bits = 0; bits <= last; bits += 97) {
        for (const float v : {std::bit_cast<float>(bits), -std::bit_cast<float>(bits)}) {
            if (RoundToInt(v) != static_cast<int>(std::lround(v))) ++mismatches;
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
}  // namespace epochs::drawing
