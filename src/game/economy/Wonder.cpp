// SPDX-License-Identifier: MIT
#include "game/economy/Wonder.hpp"

#include "engine/GameObject.hpp"
#include "game/board/Resource.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/SourceManager.hpp"

namespace epochs {

// Turns each next-round signal into one human point: the signal starts a coroutine, which waits
// `kGainDelay` and then raises the effect and the gain one after the other.
void Wonder::OnEnable() {
    Listen(SourceManager::NextRoundAction, [this] { Gain(); });
}

void Wonder::Gain() {
    StartCoroutine(cr1());
}

engine::Co Wonder::cr1() {
    co_await engine::Seconds{kGainDelay};
    // Without a `Resource` beside it, the effect plays at the object's own position.
    const auto* card = gameObject().GetComponent<Resource>();
    const engine::Vec3 cell = card != nullptr ? card->gridObject->gridPos : gameObject().position();
    CollectEffectManager::EffectPlayAction.Raise(CardType::human, 1, cell);
    SourceManager::SourceUpdateAction.Raise(CardType::human, 1);
}

}  // namespace epochs
