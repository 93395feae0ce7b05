// SPDX-License-Identifier: MIT
#include "platform/sdl/Mixer.hpp"

#include <algorithm>

#include "platform/audio/ClipSynth.hpp"

namespace epochs::sdl {

Mixer::Mixer(int sampleRate) {
    for (std::string_view name : kClipNames)
        clips_.emplace(std::string(name), SynthesizeClip(name, sampleRate));
}

void Mixer::Play(std::string_view clip) {
    const auto found = clips_.find(clip);
    if (found == clips_.end()) return;
    // The pointer stays good for the mixer's life, since clips_ is filled only in the constructor.
    current_ = &found->second;
    position_ = 0;
}

void Mixer::Mix(float* out, std::size_t count) {
    std::size_t written = 0;
    if (Playing()) {
        // With 700 samples left and a count of 512, one call copies 512 and the next copies 188,
        // leaving 324 to be filled with zeros.
        written = std::min(count, current_->size() - position_);
        std::copy_n(current_->begin() + static_cast<std::ptrdiff_t>(position_), written, out);
        position_ += written;
    }
    std::fill(out + written, out + count, 0.0f);
}

}  // namespace epochs::sdl
