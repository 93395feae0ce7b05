#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/Services.hpp"
#include "platform/sdl/Mixer.hpp"

namespace epochs::sdl {

// The game's audio source on SDL's default output device. Without a device it stays silent, says so
// once in the log, and never reports a clip playing.
class SdlAudio final : public engine::AudioSource {
  public:
    static constexpr int kSampleRate = 44100;

    // Opens the device at once unless told to wait for Open: looking for one can take longer than
    // drawing the first frame, and until then nothing plays anyway.
    explicit SdlAudio(engine::Log* log, bool openNow = true);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // Looks for the device once; later calls do nothing.
    void Open();
    bool open() const { return device_ != 0; }
    void Play(std::string_view clip) override;
    bool IsPlaying() const override;

  private:
    static void Fill(void* self, Uint8* stream, int bytes);

    engine::Log* log_;
    bool opened_ = false;
    bool started_ = false;
    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<Mixer> mixer_;
};

}  // namespace epochs::sdl
