// SPDX-License-Identifier: MIT
#include "platform/audio/ClipSynth.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace epochs::sdl {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
constexpr float kPeak = 0.8f;  // loud enough, with room so that nothing clips

// A fixed noise source, so every run sounds the same.
class Noise {
  public:
    float Next() {
        state_ = state_ * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<float>(static_cast<std::int64_t>(state_ >> 33) - (1ll << 30)) /
               static_cast<float>(1ll << 30);
    }

  private:
    std::uint64_t state_ = 0x9E3779B97F4A7C15ull;
};

struct Clip {
    explicit Clip(int rate, float seconds)
        : rate(static_cast<float>(rate)),
          samples(static_cast<std::size_t>(seconds * static_cast<float>(rate))) {}
    float Time(std::size_t i) const { return static_cast<float>(i) / rate; }
    float rate;
    std::vector<float> samples;
};

// Rises in `attack` seconds, then falls away exponentially at `decay` per second.
float Envelope(float t, float attack, float decay) {
    return (t < attack ? t / attack : 1.0f) * std::exp(-decay * std::max(0.0f, t - attack));
}

std::vector<float> Normalised(std::vector<float> samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    if (peak > 0.0f) {
        for (float& s : samples) s *= kPeak / peak;
    }
    // A few milliseconds of fade at the end, so the clip stops without a click.
    const std::size_t fade = std::min<std::size_t>(samples.size(), 128);
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return samples;
}

// A war block lands: a low thump that drops in pitch under a burst of darkened noise.
std::vector<float> Bang(int rate) {
    Clip clip(rate, 0.7f);
    Noise noise;
    float phase = 0.0f;
    float low = 0.0f;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = clip.Time(i);
        phase += kTau * (35.0f + 55.0f * std::exp(-t * 9.0f)) / clip.rate;
        low += (noise.Next() - low) * 0.08f;
        clip.samples[i] =
            std::sin(phase) * Envelope(t, 0.004f, 6.0f) + low * 2.2f * Envelope(t, 0.002f, 7.5f);
    }
    return Normalised(std::move(clip.samples));
}

// A card appears: a short bubble whose pitch rises.
std::vector<float> Blub(int rate) {
    Clip clip(rate, 0.14f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = clip.Time(i);
        phase += kTau * (280.0f + 5200.0f * t) / clip.rate;
        clip.samples[i] = std::sin(phase) * Envelope(t, 0.006f, 24.0f);
    }
    return Normalised(std::move(clip.samples));
}

// A press: a bright click.
std::vector<float> Button(int rate) {
    Clip clip(rate, 0.07f);
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = clip.Time(i);
        clip.samples[i] =
            (std::sin(kTau * 1250.0f * t) + 0.5f * std::sin(kTau * 1875.0f * t)) * Envelope(t, 0.002f, 60.0f);
    }
    return Normalised(std::move(clip.samples));
}

// Something new opens: a rising three-note chime.
std::vector<float> CardUp(int rate) {
    Clip clip(rate, 0.55f);
    constexpr float kNotes[] = {1046.5f, 1318.5f, 1568.0f};
    constexpr float kStep = 0.09f;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = clip.Time(i);
        float sum = 0.0f;
        for (int n = 0; n < 3; ++n) {
            const float local = t - kStep * static_cast<float>(n);
            if (local < 0.0f) continue;
            const float f = kNotes[n];
            sum += (std::sin(kTau * f * local) + 0.3f * std::sin(kTau * 2.0f * f * local)) *
                   Envelope(local, 0.003f, 9.0f);
        }
        clip.samples[i] = sum;
    }
    return Normalised(std::move(clip.samples));
}

// The game is lost: two falling, buzzing notes.
std::vector<float> Fail(int rate) {
    Clip clip(rate, 0.8f);
    float phase = 0.0f;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = clip.Time(i);
        const bool second = t >= 0.3f;
        const float local = second ? t - 0.3f : t;
        const float pitch =
            (second ? 196.0f : 247.0f) * (1.0f - 0.08f * local) * (1.0f + 0.012f * std::sin(kTau * 6.0f * t));
        phase += kTau * pitch / clip.rate;
        // A few odd harmonics make the tone reedy.
        const float tone = std::sin(phase) + std::sin(3.0f * phase) / 3.0f + std::sin(5.0f * phase) / 5.0f;
        clip.samples[i] = tone * Envelope(local, 0.01f, second ? 3.5f : 6.0f);
    }
    return Normalised(std::move(clip.samples));
}

// A card is let go: a breath of noise that brightens and fades.
std::vector<float> Woosh(int rate) {
    Clip clip(rate, 0.28f);
    Noise noise;
    float low = 0.0f;
    float lower = 0.0f;
    const float length = static_cast<float>(clip.samples.size()) / clip.rate;
    for (std::size_t i = 0; i < clip.samples.size(); ++i) {
        const float t = clip.Time(i);
        const float shape = std::sin(std::numbers::pi_v<float> * t / length);
        const float cutoff = 0.02f + 0.2f * shape;
        low += (noise.Next() - low) * cutoff;
        lower += (low - lower) * cutoff;
        clip.samples[i] = (low - lower * 0.6f) * shape * shape;
    }
    return Normalised(std::move(clip.samples));
}

}  // namespace

std::vector<float> SynthesizeClip(std::string_view name, int sampleRate) {
    if (sampleRate <= 0) return {};
    if (name == "Bang") return Bang(sampleRate);
    if (name == "Blub") return Blub(sampleRate);
    if (name == "Button") return Button(sampleRate);
    if (name == "CardUp") return CardUp(sampleRate);
    if (name == "Fail") return Fail(sampleRate);
    if (name == "Woosh") return Woosh(sampleRate);
    return {};
}

}  // namespace epochs::sdl
