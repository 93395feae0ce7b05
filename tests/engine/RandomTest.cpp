// SPDX-License-Identifier: MIT
#include "engine/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/World.hpp"

namespace engine {
namespace {

// Draws a mix of every kind of value, as the game does, so any drift in one kind shows.
std::vector<std::uint32_t> Draws(Random& random) {
    // Twenty rounds of three draws give 60 numbers. The order of the calls is part of the result,
    // since each draw moves the generator on.
    std::vector<std::uint32_t> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(random.Next());
        // A negative draw wraps round in the cast, so -5 becomes 4294967291 and stays distinct
        // from the other values.
        out.push_back(static_cast<std::uint32_t>(random.Range(-5, 50)));
        // Keeps three decimals as a whole number: 3.1416 becomes 3141.
        out.push_back(static_cast<std::uint32_t>(random.Range(0.0f, 10.0f) * 1000.0f));
    }
    return out;
}

TEST(Random, TheSameSeedGivesTheSameSequence) {
    Random a(1234);
    Random b(1234);
    EXPECT_EQ(Draws(a), Draws(b));

    Random reseeded(99);
    const auto first = Draws(reseeded);
    // The generator is 60 draws along by now, so Seed has to put back its whole state.
    reseeded.Seed(99);
    EXPECT_EQ(Draws(reseeded), first);

    // Building a World must draw nothing from its generator, or its sequence would start later
    // than that of c.
    World world({}, 1234);
    Random c(1234);
    EXPECT_EQ(Draws(world.random()), Draws(c));
}

TEST(Random, DifferentSeedsGiveDifferentSequences) {
    // Equal sequences collapse into one entry, so a size of 5 proves that no two seeds agree.
    std::set<std::vector<std::uint32_t>> sequences;
    for (const std::uint64_t seed : {0ull, 1ull, 2ull, 42ull, 0xffffffffffffffffull}) {
        Random random(seed);
        sequences.insert(Draws(random));
    }
    EXPECT_EQ(sequences.size(), 5u);
}

TEST(Random, TheSequenceNeverChangesBetweenBuilds) {
    // Recorded headless runs replay only while these stay the same.
    Random random(42);
    const std::vector<std::uint32_t> expected{0xc2f57bd6u, 0x6b07c4a9u, 0x72b7b29bu,
                                              0x44215383u, 0xf5af5eadu, 0x68beb632u};
    std::vector<std::uint32_t> drawn;
    for (std::size_t i = 0; i < expected.size(); ++i) drawn.push_back(random.Next());
    EXPECT_EQ(drawn, expected);
}

TEST(Random, IntegerRangesIncludeTheMinimumAndExcludeTheMaximum) {
    struct Case {
        int min, max;
        std::size_t distinct;  // how many values 2000 draws should all hit; 0 for a span too wide to cover
    };
    // The maximum is left out, so {-3, 3} can give -3 to 2, which is six values. The last span is
    // 4294967295 wide, more than an int holds, so a plain int subtraction of its ends would
    // overflow.
    const Case cases[] = {
        {0, 1, 1},
        {0, 2, 2},
        {0, 6, 6},
        {-3, 3, 6},
        {10, 13, 3},
        {INT_MIN, INT_MIN + 2, 2},
        {INT_MAX - 2, INT_MAX, 2},
        {INT_MIN, INT_MAX, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "[" << c.min << ", " << c.max << ")");
        Random random(7);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = random.Range(c.min, c.max);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.max);
            seen.insert(value);
        }
        if (c.distinct > 0) {
            // The asserts above already keep the values inside the range, so the right count means
            // each possible value came up.
            EXPECT_EQ(seen.size(), c.distinct);
        } else {
            // Repeats are very rare among 2000 draws from about four billion values, so a much
            // smaller count would mean the span had been cut down.
            EXPECT_GT(seen.size(), 1900u);
        }
    }
}

TEST(Random, AnEmptyIntegerRangeGivesItsMinimum) {
    Random random(3);
    // A reversed range counts as empty too: {7, 3} gives 7, the first argument, and not the
    // smaller number.
    for (const auto& [min, max] : {std::pair{5, 5}, std::pair{7, 3}, std::pair{-1, -4}}) {
        EXPECT_EQ(random.Range(min, max), min);
    }
}

TEST(Random, FloatRangesStayWithinBothEnds) {
    Random random(11);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < 5000; ++i) {
        const float value = random.Value();
        ASSERT_GE(value, 0.0f);
        // Unlike the integer ranges, a float range may return its upper end.
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float ranged = random.Range(-2.0f, 3.0f);
        ASSERT_GE(ranged, -2.0f);
        ASSERT_LE(ranged, 3.0f);
    }
    // Staying in bounds is not enough, as a constant would pass that; the draws must also come
    // close to both ends.
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(random.Range(4.0f, 4.0f), 4.0f);
}

}  // namespace
}  // namespace engine
