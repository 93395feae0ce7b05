// SPDX-License-Identifier: MIT
#include "platform/audio/ClipSynth.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/model/Enums.hpp"
#include "game/presentation/AudioManager.hpp"

namespace epochs::sdl {
namespace {

// Checks the sound clips that SynthesizeClip makes from a name and a sample rate: that there is
// one for each sound the game plays, that length and loudness stay within limits, and that the
// result is repeatable. The tests go through kClipNames, which ties the synthesizer to the names
// held by AudioManager and to SoundTypes.
constexpr int kRate = 44100;

// The clip names the sound component plays are exactly the ones made here.
TEST(ClipSynth, MakesAClipForEverySoundTheGamePlays) {
    const AudioManager names;
    for (const std::string* clip :
         {&names.bang, &names.blub, &names.button, &names.cardUp, &names.fail, &names.woosh}) {
        EXPECT_NE(std::find(kClipNames.begin(), kClipNames.end(), *clip), kClipNames.end()) << *clip;
    }
    // The enum value is the index into kClipNames, so the table must keep the order of SoundTypes;
    // a name in the wrong place would fail here.
    for (int s = 0; s < kSoundTypeCount; ++s) {
        EXPECT_EQ(kClipNames[static_cast<std::size_t>(s)], ToString(static_cast<SoundTypes>(s)));
    }
}

TEST(ClipSynth, EachClipIsShortAudibleAndNeverClips) {
    for (std::string_view name : kClipNames) {
        const std::vector<float> clip = SynthesizeClip(name, kRate);
        // Samples divided by the rate give the length: 4410 samples are 0.1 seconds.
        const double seconds = static_cast<double>(clip.size()) / kRate;
        EXPECT_GE(seconds, 0.05) << name;
        EXPECT_LE(seconds, 1.0) << name;
        float peak = 0.0f;
        double energy = 0.0;
        for (float s : clip) {
            peak = std::max(peak, std::abs(s));
            // The sum of squares gives the average level below. The peak alone would not do: a
            // single full sample among 4410 silent ones has a peak of 1 but an average of only
            // about 0.015.
            energy += static_cast<double>(s) * s;
        }
        EXPECT_LE(peak, 1.0f) << name;
        EXPECT_GT(peak, 0.5f) << name;
        EXPECT_GT(std::sqrt(energy / static_cast<double>(clip.size())), 0.05) << name << " is too quiet";
        // It ends in silence, without a click.
        EXPECT_LT(std::abs(clip.back()), 0.01f) << name;
    }
}

TEST(ClipSynth, TheSameNameGivesTheSameSamplesAndEveryClipSoundsDifferent) {
    for (std::string_view name : kClipNames)
        EXPECT_EQ(SynthesizeClip(name, kRate), SynthesizeClip(name, kRate)) << name;
    for (std::size_t a = 0; a < kClipNames.size(); ++a) {
        // Starting at a + 1 takes each pair once and never sets a clip against itself.
        for (std::size_t b = a + 1; b < kClipNames.size(); ++b) {
            EXPECT_NE(SynthesizeClip(kClipNames[a], kRate), SynthesizeClip(kClipNames[b], kRate));
        }
    }
}

TEST(ClipSynth, AnUnknownNameOrRateGivesNothing) {
    EXPECT_TRUE(SynthesizeClip("Boing", kRate).empty());
    // Names are matched by case, so "bang" is unknown although "Bang" is a clip.
    EXPECT_TRUE(SynthesizeClip("bang", kRate).empty());
    // Here the name is known and the rate alone makes the result empty.
    EXPECT_TRUE(SynthesizeClip("Bang", 0).empty());
}

}  // namespace
}  // namespace epochs::sdl
