// SPDX-License-Identifier: MIT
#include "game/skills/SkillDragger.hpp"

#include "engine/Drawing.hpp"
#include "engine/World.hpp"
#include "game/model/GameStates.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillHelperStarter.hpp"

namespace epochs {

namespace {
constexpr float kSameScale = 1e-10f;
}  // namespace

engine::GameObject& SkillDragger::card() const {
    engine::GameObject* parent = gameObject().parent();
    return parent != nullptr ? *parent : gameObject();
}

void SkillDragger::Awake() {
    // A press in the first half second, before Start2 has looked, must still lift the card from its
    // own scale: the authored scale is the card's resting scale.
    firstScale = card().localScale();
}

void SkillDragger::Start() {
    Invoke(&SkillDragger::Start2, kScaleSettleDelay);
    sortingGroup = card().GetComponent<engine::SortingGroup>();
    if (sortingGroup) sortingVal = sortingGroup->sortingOrder;
}

void SkillDragger::Start2() {
    // Taken while the card is held, the lifted scale would become the resting one and the card would
    // never count as held again.
    if (!Held()) firstScale = card().localScale();
}

bool SkillDragger::Held() const {
    const engine::Vec3 lifted = firstScale * kLiftScale;
    const engine::Vec3 d = card().localScale() - lifted;
    return d.x * d.x + d.y * d.y + d.z * d.z < kSameScale;
}

bool SkillDragger::StateLetsPlay() const {
    const GameStatesEnum state = GameStates::gameState;
    return state == GameStatesEnum::game || state == GameStatesEnum::Tutorial;
}

void SkillDragger::OnPointerDown() {
    hold_.Press(
        *this, [this] { return StateLetsPlay(); }, [this](engine::Vec3 pressedAt) { Lift(pressedAt); });
}

void SkillDragger::Lift(engine::Vec3 pressedAt) {
    nudge_.Kill(true);
    mouseDownPos = pressedAt;
    card().setLocalScale(firstScale * kLiftScale);
    if (sortingGroup) sortingGroup->sortingOrder = sortingVal + 1;
    if (auto* helpers = gameObject().GetComponent<SkillHelperStarter>()) {
        if (const auto* skill = card().GetComponent<SkillCard>()) helpers->ShowHelpers(skill->skillName);
    }
}

void SkillDragger::OnPointerDrag() {
    if (!Held()) return;
    CardHold::Follow(card(), mouseDownPos, world().input().pointerPosition(), dragControl);
    card().setLocalScale(firstScale * kLiftScale);
}

void SkillDragger::OnPointerUp() {
    if (hold_.LetGo()) {
        // A card still gliding in the hand would fight the nudge over its scale: it shows none then.
        if (world().tweens().ActiveCount(card()) == 0)
            nudge_ = world().tweens().PunchScale(card(), firstScale * CardHold::kNudgeGrowth,
                                                 CardHold::kNudgeTime, 2, 0.5f);
        return;
    }
    Let(true);
}

void SkillDragger::OnPointerCancel() {
    hold_.LetGo();
    Let(false);
}

void SkillDragger::Let(bool use) {
    if (!Held()) return;
    card().setLocalScale(firstScale);
    dragControl = false;
    if (use && clickEvent) {
        clickEvent();
    } else if (auto* skill = card().GetComponent<SkillCard>()) {
        skill->CardReset();
    }
    if (sortingGroup) sortingGroup->sortingOrder = sortingVal;
    if (auto* helpers = gameObject().GetComponent<SkillHelperStarter>()) helpers->UnshowHelpers();
}

}  // namespace epochs
