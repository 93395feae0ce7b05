// SPDX-License-Identifier: MIT
#include "game/presentation/DamageEffectManager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/World.hpp"
#include "game/presentation/PlayerSettings.hpp"

namespace epochs {

namespace {
constexpr float kPulseFloor = 100.0f;
constexpr float kPulseRestart = 120.0f;
constexpr float kPulseTop = 200.0f;
constexpr float kSteady = 0.5f * (kPulseRestart + kPulseTop);
constexpr float kFadeRate = 4.0f;
// Below half a step of the drawn alpha the fade is over: the tint is off, not nearly off.
constexpr float kOff = 0.5f;

std::uint8_t Byte(float unit) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

float DamageMaterial::Falloff(std::size_t index, std::size_t count) {
    if (count == 0) return 0.0f;
    const float left = 1.0f - static_cast<float>(index) / static_cast<float>(count);
    return left * left;
}

void DamageMaterial::SetDamageColor(float r, float g, float b, float a) {
    red = r;
    green = g;
    blue = b;
    alpha = a;
    engine::Color tint{Byte(r), Byte(g), Byte(b), 0};
    for (std::size_t i = 0; i < bands.size(); ++i) {
        engine::Sprite* band = bands[i].get();
        if (band == nullptr) continue;
        tint.a = Byte(a * edge * Falloff(i, bands.size()));
        band->outline = tint;
    }
}

bool DamageEffectManager::UpdateIsIdle() const {
    const engine::Input& input = world().input();
    return !effectActive && alphaValue == 0.0f && effectMat.red == 1.0f && effectMat.green == 0.0f &&
           effectMat.blue == 0.0f && effectMat.alpha == 0.0f && !input.KeyDown("B") && !input.KeyDown("N");
}

void DamageEffectManager::Update() {
    // Faded out, the tint is set as it stays; setting it again each frame cost a busy board a twentieth
    // of its frame.
    if (UpdateIsIdle()) return;
    effectMat.SetDamageColor(1.0f, 0.0f, 0.0f, alphaValue / 255.0f);
    const float dt = world().deltaTime();
    if (effectActive && PlayerSettings::Current().ReducedMotion()) {
        // The warning holds still at the pulse's middle: as plain to see, and nothing throbs.
        alphaValue += (kSteady - alphaValue) * std::clamp(kFadeRate * dt, 0.0f, 1.0f);
        if (std::abs(alphaValue - kSteady) < kOff) alphaValue = kSteady;
    } else if (effectActive) {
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
