// SPDX-License-Identifier: MIT
#include "game/economy/Rocket.hpp"

#include <string>

#include "engine/World.hpp"
#include "game/board/Resource.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/StaticDelay.hpp"

namespace epochs {

namespace {
// Runs a card's countdown from round to round until it pays out and leaves the board. Each round
// signal lowers the timer, stores it in the card's grid record and pops the number; at zero a
// short delay leads to the payout, the card's release from its grid cell and its exit animation.
// Start shows the full count first, and a delayed call then replaces it with a stored one.
constexpr float kTextPop = 1.4f;
constexpr float kTextPopTime = 0.1f;
constexpr float kGrowth = 1.4f;
constexpr float kGrowthTime = 0.7f;
constexpr float kShrinkTime = 0.3f;
constexpr float kDestroyDelay = 1.0f;
}  // namespace

void Rocket::OnEnable() {
    Listen(SourceManager::NextRoundAction, [this] { CountdownTimer(); });
}

void Rocket::Start() {
    activeTimer = maxTimer;
    ShowTimer();
    Invoke(&Rocket::TimerFixControl, kFixDelay);
}

void Rocket::ShowTimer() {
    if (timerText) timerText->text = std::to_string(activeTimer);
}

void Rocket::TimerFixControl() {
    const auto* card = gameObject().GetComponent<Resource>();
    // Zero means no countdown is stored, so the full count set in Start stays.
    if (card == nullptr || card->gridObject->tempValue == 0) return;
    activeTimer = card->gridObject->tempValue;
    ShowTimer();
}

void Rocket::CountdownTimer() {
    // Rounds played while the finished card is still leaving stop here, so the payout is started
    // only once.
    if (activeTimer <= 0) return;
    --activeTimer;
    ShowTimer();
    if (auto* card = gameObject().GetComponent<Resource>()) card->gridObject->tempValue = activeTimer;
    TextEffect();
    if (activeTimer == 0) {
        // The card may be destroyed during the delay, so the callback holds a Ref and checks it
        // before use.
        const engine::Ref<Rocket> self(this);
        StartCoroutine(StaticDelay::Delay(
            [self] {
                if (self) self->TheCountdownComplete();
            },
            kCompleteDelay));
    }
}

void Rocket::TextEffect() {
    if (!timerText) return;
    engine::GameObject& text = timerText->gameObject();
    const engine::Ref<engine::GameObject> target(&text);
    engine::Tweens& tweens = world().tweens();
    tweens.Scale(text, engine::Vec3::One() * kTextPop, kTextPopTime).OnComplete([target, &tweens] {
        if (target) tweens.Scale(*target, engine::Vec3::One(), kTextPopTime);
    });
}

void Rocket::TheCountdownComplete() {
    if (cultureParticle) cultureParticle->Play();
    SourceManager::SourceUpdateAction.Raise(CardType::human, cultureValue);
    // Paid out, the card is out of play: no drag lifts it and no board snapshot keeps it, so a game
    // saved during its exit cannot bring it back to pay a second time.
    if (auto* card = gameObject().GetComponent<Resource>()) card->gridObject->obj = nullptr;
    engine::GameObject& card = gameObject();
    const engine::Ref<engine::GameObject> target(&card);
    engine::World& scene = world();
    // The card grows to 1.4 times its current scale in 0.7 s, then shrinks to nothing in 0.3 s.
    // Destruction is set 1 s after the shrink begins, about 1.7 s after the payout, so the
    // animation can finish first.
    scene.tweens().Scale(card, card.localScale() * kGrowth, kGrowthTime).OnComplete([target, &scene] {
        if (!target) return;
        scene.tweens().Scale(*target, {}, kShrinkTime).SetEase(engine::Ease::OutBounce);
        scene.Destroy(*target, kDestroyDelay);
    });
}

}  // namespace epochs
