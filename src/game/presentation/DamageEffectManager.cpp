/*
 * Keeps one alpha value on a scale of 0 to 255 and paints a red tint from it every frame. While
 * damage is active the value pulses; otherwise it decays to zero. The tint is drawn before the
 * value changes, so a change shows in the next frame.
 */
#include "game/presentation/DamageEffectManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/World.hpp"

namespace epochs {

namespace {
constexpr float kPulseFloor = 100.0f;
constexpr float kPulseRestart = 120.0f;
constexpr float kPulseTop = 200.0f;
constexpr float kFadeRate = 4.0f;
// Below half a step of the drawn alpha the fade is over: the tint is off, not nearly off.
constexpr float kOff = 0.5f;

std::uint8_t Byte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

void DamageMaterial::SetDamageColor(float r, float g, float b, float a) {
    red = r;
    green = g;
    blue = b;
    alpha = a;
    if (!screen) return;
    const engine::Color tint{Byte(r), Byte(g), Byte(b), 0};
    screen->color = tint;
    // An alphaValue of 200 with the default factors gives a wash of 60 and an edge of 170.
    screen->color.a = Byte(a * wash);
    screen->outline = tint;
    screen->outline.a = Byte(a * edge);
}

void DamageEffectManager::Update() {
    effectMat.SetDamageColor(1.0f, 0.0f, 0.0f, alphaValue / 255.0f);
    const float dt = world().deltaTime();
    if (effectActive) {
        // Eases towards 100 but jumps to 200 on falling below 120; at ordinary frame rates a pulse
        // from 200 takes about 1.6 seconds.
        const float a = alphaValue + (kPulseFloor - alphaValue) * std::clamp(dt, 0.0f, 1.0f);
        alphaValue = a < kPulseRestart ? kPulseTop : a;
    } else {
        alphaValue += (0.0f - alphaValue) * std::clamp(kFadeRate * dt, 0.0f, 1.0f);
        if (alphaValue < kOff) alphaValue = 0.0f;
    }
    const engine::Input& input = world().input();
    if (input.KeyDown("B")) GetDamage();
    if (input.KeyDown("N")) EndDamage();
}

}  // namespace epochs
