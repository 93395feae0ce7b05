// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>

namespace engine {

// The run's one random source: a small, fast generator (PCG32) whose sequence is the same on every
// machine for the same seed, so a headless run replays byte for byte.
class Random {
  public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    void Seed(std::uint64_t seed) {
        state_ = 0;
        Next();
        state_ += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // An integer in [min, max); min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
        return static_cast<int>(min +
                                static_cast<std::int64_t>((static_cast<std::uint64_t>(Next()) * span) >> 32));
    }

    // A float in [min, max], both ends included.
    float Range(float min, float max) { return min + (max - min) * Value(); }

    // A float in [0, 1].
    float Value() { return static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1); }

  private:
    std::uint64_t state_ = 0;
};

}  // namespace engine
