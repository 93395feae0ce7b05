// SPDX-License-Identifier: MIT
#include "game/presentation/AudioManager.hpp"

#include "engine/World.hpp"
#include "game/model/GameDatas.hpp"
#include "game/presentation/HapticManager.hpp"

namespace epochs {

// Plays one clip per call through the shared audio source, and only while the sound setting is on.
// A request passes the setting, then the busy check, then the choice of clip; PlaySound is the way
// in for callers that do not hold the manager.
void AudioManager::SoundPlay(SoundTypes soundTypes) {
    if (!GameDatas::gameDataReso().soundSetting) return;
    engine::AudioSource* source = world().services().audio;
    // A busy source drops the request rather than queueing it.
    if (source != nullptr && source->IsPlaying()) return;
    const std::string* clip = nullptr;
    switch (soundTypes) {
        // Returns before the haptic call below, so this sound comes without a tick.
        case SoundTypes::Blub:
            if (source != nullptr) source->Play(blub);
            return;
        case SoundTypes::Bang:
            clip = &bang;
            break;
        case SoundTypes::Button:
            clip = &button;
            break;
        case SoundTypes::CardUp:
            clip = &cardUp;
            break;
        case SoundTypes::Fail:
            clip = &fail;
            break;
        case SoundTypes::Woosh:
            clip = &woosh;
            break;
        default:
            // An unlisted value gives neither sound nor tick, so `clip` is set whenever it is
            // dereferenced below.
            return;
    }
    HapticManager::SelectionHaptic();
    if (source != nullptr) source->Play(*clip);
}

void PlaySound(SoundTypes sound) {
    if (AudioManager::Instance != nullptr) AudioManager::Instance->SoundPlay(sound);
}

}  // namespace epochs
