// SPDX-License-Identifier: MIT
#include "game/board/Resource.hpp"

#include "engine/Animator.hpp"
#include "engine/World.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"

namespace epochs {

namespace {
// Sets how far a card may move and plays its removal. Start lets the default movement settle after
// a delay, while MovementSkill raises it until the card's record shows another cell. Both work on
// the shared record, which the board code updates when a card moves.
constexpr float kSettleDelay = 0.5f;
constexpr float kBeastVanishTime = 1.0f;
}  // namespace

void Resource::Start() {
    StartCoroutine(SettleMovement());
}

engine::Co Resource::SettleMovement() {
    co_await engine::Seconds{kSettleDelay};
    // In the lesson the movement it wrote into the record stands.
    if (GameStates::gameState != GameStatesEnum::Tutorial) {
        gridObject->movement = GameDatas::gameDataReso().defaultMovement;
    }
    movementSettled_ = true;
}

void Resource::MovementSkill(int movValue, bool sparkParticle) {
    gridObject->movement = movValue;
    StartCoroutine(MovementReset());
    if (sparkParticle) {
        sparkObj = world().Instantiate(GameDatas::gameDataReso().sparksParticlePref, &gameObject(),
                                       gameObject().position());
    }
}

// Remembers the cell at the start and waits for the record to differ, which an accepted drop or a
// reshuffle brings about; then the default movement returns and the spark goes.
engine::Co Resource::MovementReset() {
    const int x = gridObject->gridX;
    const int y = gridObject->gridY;
    // The named local keeps the record alive; the condition only looks at it.
    const GridObjPtr record = gridObject;
    const GridObj* watched = record.get();
    co_await engine::Until{[watched, x, y] { return watched->gridX != x || watched->gridY != y; }};
    gridObject->movement = GameDatas::gameDataReso().defaultMovement;
    if (engine::GameObject* spark = sparkObj.get()) world().Destroy(*spark);
}

bool IsLeaving(const Resource& card) {
    const auto* animator = card.gameObject().GetComponent<engine::Animator>();
    return animator != nullptr && animator->enabled() && animator->IsPlaying("beastDestroyEffect");
}

void Resource::BeastDestroy() {
    // The record lets go of the card at once, while the object itself stays for the vanishing
    // animation. Without an animator it is still destroyed after the same time.
    gridObject->obj = nullptr;
    if (auto* animator = gameObject().GetComponent<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->Play("beastDestroyEffect");
    }
    world().Destroy(gameObject(), kBeastVanishTime);
}

}  // namespace epochs
