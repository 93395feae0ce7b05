// SPDX-License-Identifier: MIT
#include "platform/sdl/SdlAudio.hpp"

#include <string>

namespace epochs::sdl {

SdlAudio::SdlAudio(engine::Log* log, Clock clock, bool openNow) : log_(log), clock_(clock) {
    if (openNow) Open();
}

void SdlAudio::Open() {
    if (state_ != State::NotLookedFor) return;
    mixer_ = std::make_unique<Mixer>(kSampleRate);
    if (Start("no audio device")) silentFrom_ = clock_();
}

bool SdlAudio::Start(const char* failure) {
    const auto silent = [this, failure](const std::string& why) {
        state_ = State::None;
        if (log_ != nullptr)
            log_->Write(std::string("sound: ") + failure + " (" + why + "); the game plays without sound");
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silent(SDL_GetError());
        return false;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = &SdlAudio::Fill;
    wanted.userdata = this;
    // No changes allowed: SDL converts to whatever the device wants, so the clips keep their rate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device_ == 0) {
        silent(SDL_GetError());
        // The game never asks for a device again, and the audio subsystem keeps a thread that wakes ten
        // times a second to watch for new devices: on a still board that was a third of the CPU.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    state_ = State::Open;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::Stop() {
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) Stop();
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    audio.mixer_->Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

void SdlAudio::RestIfSilent() {
    if (state_ != State::Open || SecondsUntilRest() > 0.0 || IsPlaying()) return;
    Stop();
    state_ = State::Resting;
}

double SdlAudio::SecondsUntilRest() const {
    if (state_ != State::Open) return kNever;
    return silentFrom_ + kRestAfterSilence - clock_();
}

void SdlAudio::Play(std::string_view clip) {
    if (state_ == State::Resting) {
        // A name the mixer would ignore is not worth an open.
        if (!mixer_->Knows(clip) || !Start("the audio device could not be opened again")) return;
    }
    if (state_ != State::Open) return;
    SDL_LockAudioDevice(device_);
    mixer_->Play(clip);
    const std::size_t samples = mixer_->SamplesLeft();
    SDL_UnlockAudioDevice(device_);
    silentFrom_ = clock_() + static_cast<double>(samples) / kSampleRate;
}

bool SdlAudio::IsPlaying() const {
    if (device_ == 0) return false;
    SDL_LockAudioDevice(device_);
    const bool playing = mixer_->Playing();
    SDL_UnlockAudioDevice(device_);
    return playing;
}

}  // namespace epochs::sdl
