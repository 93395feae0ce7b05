// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <memory>
#include <string_view>

#include "engine/Services.hpp"
#include "platform/sdl/AlsaMessages.hpp"
#include "platform/sdl/Mixer.hpp"

namespace epochs::sdl {

// The game's audio source on SDL's default output device. Without a device it stays silent, says so
// once in the log, and never reports a clip playing.
//
// A device that is open plays silence on a thread of its own, waking for every buffer: on a still board
// that thread cost more than the whole game. So after kRestAfterSilence of silence the device is closed
// and the audio subsystem let go; the next clip opens them again, which delays that clip by the time an
// open takes (a few milliseconds) and nothing else.
class SdlAudio final : public engine::AudioSource {
  public:
    static constexpr int kSampleRate = 44100;
    static constexpr double kRestAfterSilence = 5.0;
    static constexpr double kNever = 1e9;
    // Seconds on a steady clock.
    using Clock = double (*)();

    // Opens the device at once unless told to wait for Open: looking for one can take longer than
    // drawing the first frame, and until then nothing plays anyway.
    SdlAudio(engine::Log* log, Clock clock, bool openNow = true);
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;
    ~SdlAudio() override;

    // Looks for the device once; later calls do nothing.
    void Open();
    bool open() const { return device_ != 0; }
    // Closes the device once it has been silent for kRestAfterSilence; called by the frame loop.
    void RestIfSilent();
    // Seconds until RestIfSilent would close the device, kNever if it is closed: the loop wakes for it.
    double SecondsUntilRest() const;
    void Play(std::string_view clip) override;
    bool IsPlaying() const override;

  private:
    enum class State { NotLookedFor, Open, Resting, None };

    static void Fill(void* self, Uint8* stream, int bytes);
    bool Start(const char* failure);
    void Stop();

    engine::Log* log_;
    AlsaMessagesToLog alsaMessages_{log_};
    Clock clock_;
    State state_ = State::NotLookedFor;
    SDL_AudioDeviceID device_ = 0;
    std::unique_ptr<Mixer> mixer_;
    // When the last clip asked for ends, on clock_; the device rests kRestAfterSilence after it.
    double silentFrom_ = 0.0;
};

}  // namespace epochs::sdl
