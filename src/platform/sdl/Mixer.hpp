// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace epochs::sdl {

// The one voice of the game's audio source: plays one clip at a time, start to end. Not locked:
// the audio device's owner keeps the device's thread out while it calls Play or asks Playing.
class Mixer {
  public:
    // Makes every clip the game names at `sampleRate`.
    explicit Mixer(int sampleRate);

    // Starts the clip from its beginning, cutting off the one playing; an unknown name stops nothing.
    void Play(std::string_view clip);
    bool Knows(std::string_view clip) const { return clips_.find(clip) != clips_.end(); }
    bool Playing() const { return SamplesLeft() > 0; }
    std::size_t SamplesLeft() const { return current_ != nullptr ? current_->size() - position_ : 0; }
    // Fills `out` with the next samples, silence once the clip has ended.
    void Mix(float* out, std::size_t count);

  private:
    std::map<std::string, std::vector<float>, std::less<>> clips_;
    const std::vector<float>* current_ = nullptr;
    std::size_t position_ = 0;
};

}  // namespace epochs::sdl
