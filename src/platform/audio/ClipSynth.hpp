// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace epochs::sdl {

// The game's six sound effects, made by the program at start instead of read from files.
inline constexpr std::array<std::string_view, 6> kClipNames{"Bang",   "Blub", "Button",
                                                            "CardUp", "Fail", "Woosh"};

// The named clip as mono samples in [-1, 1] at `sampleRate`; empty for an unknown name. The same
// name and rate always give the same samples.
std::vector<float> SynthesizeClip(std::string_view name, int sampleRate);

}  // namespace epochs::sdl
