// SPDX-License-Identifier: MIT
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Services.hpp"

namespace epochs::web {

// The page's console.
class ConsoleLog final : public engine::Log {
  public:
    void Write(std::string_view line) override;
};

// The game's clips through the page's WebAudio, made by the program as in the window. The page
// unlocks audio on the first touch; until then a clip is silently dropped.
class WebAudio final : public engine::AudioSource {
  public:
    void Play(std::string_view clip) override;
    bool IsPlaying() const override;

  private:
    std::map<std::string, std::vector<float>, std::less<>> clips_;
};

// navigator.vibrate, where the browser has it.
class WebHaptics final : public engine::Haptics {
  public:
    void SelectionPulse() override;
};

}  // namespace epochs::web
