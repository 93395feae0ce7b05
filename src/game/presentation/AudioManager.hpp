// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/Component.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// Plays the game's six sound effects on its one audio source, most with a haptic tick.
class AudioManager : public engine::Component {
  public:
    static inline AudioManager* Instance = nullptr;

    // The clip of each SoundTypes member, in member order; the backend knows them by these names.
    std::string bang = "Bang";
    std::string blub = "Blub";
    std::string button = "Button";
    std::string cardUp = "CardUp";
    std::string fail = "Fail";
    std::string woosh = "Woosh";

    void SoundPlay(SoundTypes soundTypes);

    void Awake() override { Instance = this; }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

// Calls through the singleton, quietly doing nothing while no AudioManager is in the scene.
void PlaySound(SoundTypes sound);

}  // namespace epochs
