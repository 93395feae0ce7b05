// SPDX-License-Identifier: MIT
#include "game/skills/UnlockSpear.hpp"

#include "engine/World.hpp"
#include "game/model/GameDatas.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillOpener.hpp"

namespace epochs {

namespace {
constexpr float kShrinkTime = 0.4f;
}  // namespace

void UnlockSpear::ClickFunc() {
    // One spear per press: a second press while the button shrinks away would grant another.
    if (pressed_) return;
    pressed_ = true;
    const engine::Ref<engine::GameObject> self(&gameObject());
    // Shrunk to nothing the button is gone: it leaves the screen, so no finger can press it again.
    world().tweens().Scale(gameObject(), {}, kShrinkTime).SetEase(engine::Ease::OutBounce).OnComplete([self] {
        if (self) self->SetActive(false);
    });
    SkillManager::SpearSkillAddAction.Raise();
}

bool UnlockSpear::Worthwhile() {
    // The lesson hands out its own cards; a spear pressed in the middle of it would muddle the hand.
    return GameDatas::gameDataReso().tutorialComplete &&
           !SkillOpener::SkillActiveControl(std::string(ToString(SkillName::spear)));
}

std::optional<bool> UnlockSpearShower::Change() const {
    const engine::GameObject* shown = button.get();
    if (shown == nullptr) return std::nullopt;
    const auto* spear = shown->GetComponent<UnlockSpear>();
    if (spear != nullptr && spear->pressed() && shown->activeSelf()) return std::nullopt;
    const bool wanted = UnlockSpear::Worthwhile();
    if (wanted == shown->activeSelf()) return std::nullopt;
    return wanted;
}

void UnlockSpearShower::Update() {
    const std::optional<bool> wanted = Change();
    if (!wanted) return;
    engine::GameObject* shown = button.get();
    if (*wanted) shown->setLocalScale(engine::Vec3::One());
    shown->SetActive(*wanted);
}

bool UnlockSpearShower::UpdateIsIdle() const {
    return !Change().has_value();
}

}  // namespace epochs
