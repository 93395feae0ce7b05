// SPDX-License-Identifier: MIT
#include "game/board/Dragger.hpp"

#include "engine/Drawing.hpp"
#include "engine/World.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/AudioManager.hpp"

namespace epochs {

namespace {
constexpr float kSortFixDelay = 0.5f;
constexpr float kScaleSettleDelay = 0.5f;
}  // namespace

engine::GameObject& Dragger::root() const {
    engine::GameObject* parent = gameObject().parent();
    return parent != nullptr ? *parent : gameObject();
}

engine::SortingGroup* Dragger::rootOrder() const {
    return root().GetComponent<engine::SortingGroup>();
}

// The order goes back to resting only when SortFix runs, so this stays true for up to half a
// second after a release.
bool Dragger::Lifted() const {
    const engine::SortingGroup* order = rootOrder();
    return order != nullptr && order->sortingOrder == kLiftedOrder && gridObject && gridObject->obj;
}

void Dragger::Awake() {
    // A release within the pop-in's first half second must restore the card's own scale, never a
    // half-grown one: the template's scale is the card's normal scale, and the pop-in has not begun yet.
    firstScale = root().localScale();
}

void Dragger::Start() {
    // Until this has run, gridObject is empty and a press is refused.
    if (auto* card = root().GetComponent<Resource>()) gridObject = card->gridObject;
    Invoke(&Dragger::Start2, kScaleSettleDelay);
}

void Dragger::Start2() {
    // Taken while the card is held, the lifted scale would become the resting one: the release would
    // leave the card enlarged for good, and every later lift would grow it further.
    if (!Lifted()) firstScale = root().localScale();
}

// Goes by the record the card holds now, which may differ from the one stored in Start.
void Dragger::SortFix() {
    auto* card = root().GetComponent<Resource>();
    if (card == nullptr || !card->gridObject->obj) return;
    if (auto* order = rootOrder()) order->sortingOrder = kRestingOrder;
}

bool Dragger::MayLift() const {
    const GameStatesEnum state = GameStates::gameState;
    if (state != GameStatesEnum::game && state != GameStatesEnum::Tutorial) return false;
    return gridObject && gridObject->obj && gridObject->movement != 0;
}

void Dragger::OnPointerDown() {
    hold_.Press(
        *this, [this] { return MayLift(); }, [this](engine::Vec3 pressedAt) { Lift(pressedAt); });
}

void Dragger::Lift(engine::Vec3 pressedAt) {
    mouseDownPos = pressedAt;
    if (auto* order = rootOrder()) order->sortingOrder = kLiftedOrder;
    root().setLocalScale(root().localScale() * kLiftScale);
    CancelInvoke(&Dragger::SortFix);
    GridAreaSystem::AreaShowerAction.Raise(gridObject->gridX, gridObject->gridY, gridObject->movement);
}

engine::Co Dragger::Nudge() {
    engine::GameObject& card = root();
    // A card still sliding or popping in shows its nudge once it is still, never mixed into that motion.
    co_await engine::Until{[this] { return world().tweens().ActiveCount(root()) == 0; }};
    if (Lifted() || !gridObject || !gridObject->obj) co_return;
    world().tweens().PunchScale(card, card.localScale() * CardHold::kNudgeGrowth, CardHold::kNudgeTime, 2,
                                0.5f);
}

void Dragger::OnPointerDrag() {
    if (!Lifted()) return;
    CancelInvoke(&Dragger::SortFix);
    CardHold::Follow(root(), mouseDownPos, world().input().pointerPosition(), dragControl);
}

void Dragger::OnPointerUp() {
    if (hold_.LetGo()) {
        StartCoroutine(Nudge());
        return;
    }
    Drop(root().position());
}

void Dragger::OnPointerCancel() {
    // A press still waiting for the board lifts nothing, and is no tap to nudge for.
    hold_.LetGo();
    if (gridObject) Drop(gridObject->gridPos);
}

void Dragger::Drop(engine::Vec3 where) {
    if (!Lifted()) return;
    GridSystem::SnapControlAction.Raise(gridObject, where);
    Invoke(&Dragger::SortFix, kSortFixDelay);
    root().setLocalScale(firstScale);
    GridAreaSystem::AreaCloserAction.Raise();
    dragControl = false;
    PlaySound(SoundTypes::Woosh);
}

}  // namespace epochs
