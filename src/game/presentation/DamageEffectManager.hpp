// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// The tint's material: the colour it is drawn with, each channel 0 to 1, and how it is drawn: a soft
// vignette of nested bands along the screen's edges, strongest at the edge and fading inward, each
// band's strength the alpha times `edge` times its share of the fade.
struct DamageMaterial {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 0.0f;  // "_DamageColor"'s alpha
    // Outermost first.
    std::vector<engine::Ref<engine::Sprite>> bands;
    float edge = 0.85f;

    void SetDamageColor(float r, float g, float b, float a);
    // The share of the edge's strength that band `index` of `count` keeps: 1 at the edge, falling
    // smoothly to nothing at the vignette's inner side.
    static float Falloff(std::size_t index, std::size_t count);
};

// The red screen tint that pulses while food is running out and fades when it recovers. The counters
// hold it and let it go; B and N do the same for a developer.
class DamageEffectManager : public engine::Component {
  public:
    static inline DamageEffectManager* Instance = nullptr;

    DamageMaterial effectMat;
    float alphaValue = 0.0f;
    bool effectActive = false;

    void GetDamage() {
        alphaValue = 255.0f;
        effectActive = true;
    }
    void EndDamage() { effectActive = false; }

    void Awake() override { Instance = this; }
    void Update() override;
    // Faded out and shown so, with no developer key pressed.
    bool UpdateIsIdle() const override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace epochs
