// SPDX-License-Identifier: MIT
#include "platform/sdl/Mixer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/audio/ClipSynth.hpp"

namespace epochs::sdl {
namespace {

constexpr int kRate = 8000;

TEST(Mixer, PlaysAClipToItsEndThenIsSilentAndNotPlaying) {
    Mixer mixer(kRate);
    const std::vector<float> clip = SynthesizeClip("Button", kRate);
    EXPECT_FALSE(mixer.Playing());
    mixer.Play("Button");
    EXPECT_TRUE(mixer.Playing());

    // The buffer starts full of ones, so Mix has to overwrite it rather than add to it. It is ten
    // samples short of the clip, which therefore still plays afterwards.
    std::vector<float> out(clip.size() - 10, 1.0f);
    mixer.Mix(out.data(), out.size());
    EXPECT_TRUE(std::equal(out.begin(), out.end(), clip.begin()));
    EXPECT_TRUE(mixer.Playing());

    std::vector<float> tail(50, 1.0f);
    mixer.Mix(tail.data(), tail.size());
    // Of these 50 samples, ten finish the clip and the other 40 must be zeros.
    EXPECT_TRUE(std::equal(tail.begin(), tail.begin() + 10, clip.end() - 10));
    EXPECT_TRUE(std::all_of(tail.begin() + 10, tail.end(), [](float s) { return s == 0.0f; }));
    EXPECT_FALSE(mixer.Playing());
}

TEST(Mixer, ANewClipStartsFromItsBeginningAndAnUnknownOneChangesNothing) {
    Mixer mixer(kRate);
    mixer.Play("Fail");
    std::vector<float> skip(100);
    mixer.Mix(skip.data(), skip.size());
    // An unknown name neither stops the clip that is playing nor replaces it.
    mixer.Play("NoSuchClip");
    EXPECT_TRUE(mixer.Playing());
    mixer.Play("Blub");
    std::vector<float> out(20);
    mixer.Mix(out.data(), out.size());
    const std::vector<float> blub = SynthesizeClip("Blub", kRate);
    // Equality with the bare clip shows that "Blub" replaced "Fail" and was not mixed over it.
    EXPECT_TRUE(std::equal(out.begin(), out.end(), blub.begin()));
}

TEST(Mixer, SilenceWhenNothingWasPlayed) {
    Mixer mixer(kRate);
    std::vector<float> out(64, 1.0f);
    mixer.Mix(out.data(), out.size());
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](float s) { return s == 0.0f; }));
}

}  // namespace
}  // namespace epochs::sdl
