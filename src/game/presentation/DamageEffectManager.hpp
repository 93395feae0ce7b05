#pragma once

#include "engine/Component.hpp"
#include "engine/World.hpp"

namespace epochs {

// The red screen tint that pulses while food is running out. The counters hold it and let it go; the
// tint's own pulsing and fading each frame come with the screen effects.
class DamageEffectManager : public engine::Component {
  public:
    static inline DamageEffectManager* Instance = nullptr;

    bool effectActive = false;
    float alphaValue = 0.0f;

    void GetDamage() {
        alphaValue = 255.0f;
        effectActive = true;
    }
    void EndDamage() { effectActive = false; }

    void Awake() override { Instance = this; }
    // The developer's B and N: start and end the tint.
    void Update() override {
        const engine::Input& input = world().input();
        if (input.KeyDown("B")) GetDamage();
        if (input.KeyDown("N")) EndDamage();
    }
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace epochs
