#include "platform/sdl/SdlAudio.hpp"

#include <string>

namespace epochs::sdl {

SdlAudio::SdlAudio(engine::Log* log, bool openNow) : log_(log) {
    if (openNow) Open();
}

void SdlAudio::Open() {
    if (opened_) return;
    opened_ = true;
    const auto silent = [this](const std::string& why) {
        if (log_ != nullptr)
            log_->Write("sound: no audio device (" + why + "); the game plays without sound");
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        silent(SDL_GetError());
        return;
    }
    started_ = true;
    mixer_ = std::make_unique<Mixer>(kSampleRate);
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
        started_ = false;
        return;
    }
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudio::~SdlAudio() {
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    if (started_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Fill(void* self, Uint8* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    audio.mixer_->Mix(reinterpret_cast<float*>(stream), static_cast<std::size_t>(bytes) / sizeof(float));
}

void SdlAudio::Play(std::string_view clip) {
    if (device_ == 0) return;
    SDL_LockAudioDevice(device_);
    mixer_->Play(clip);
    SDL_UnlockAudioDevice(device_);
}

bool SdlAudio::IsPlaying() const {
    if (device_ == 0) return false;
    SDL_LockAudioDevice(device_);
    const bool playing = mixer_->Playing();
    SDL_UnlockAudioDevice(device_);
    return playing;
}

}  // namespace epochs::sdl
