// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Ref.hpp"
#include "game/presentation/ParticleBurst.hpp"

namespace epochs {

// A rocket card: counts down the rounds shown on the card, then pays its human points and leaves. The
// rounds left live in the card's record too, so a continued game resumes the countdown.
class Rocket : public engine::Component {
  public:
    static constexpr float kFixDelay = 0.5f;
    static constexpr float kCompleteDelay = 0.1f;

    int maxTimer = 5;
    int cultureValue = 40;
    int activeTimer = 0;
    engine::Ref<engine::Sprite> timerText;
    engine::Ref<ParticleBurst> cultureParticle;

    void CountdownTimer();
    void TimerFixControl();
    void TextEffect();
    void TheCountdownComplete();

    void OnEnable() override;
    void Start() override;

  private:
    void ShowTimer();
};

}  // namespace epochs
