#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// The tint's material: the colour it is drawn with, each channel 0 to 1, and how it is drawn over the
// screen: a wash over everything and a stronger band along the edges, both scaled by the alpha.
struct DamageMaterial {
    float red = 0.0f;
    float green = 0.0f;
    float blue = 0.0f;
    float alpha = 0.0f;  // "_DamageColor"'s alpha
    engine::Ref<engine::Sprite> screen;
    float wash = 0.3f;
    float edge = 0.85f;

    void SetDamageColor(float r, float g, float b, float a);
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
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace epochs
