#include "game/skills/UnlockSpear.hpp"

#include "engine/World.hpp"
#include "game/skills/SkillManager.hpp"

namespace epochs {

namespace {
constexpr float kShrinkTime = 0.4f;
}  // namespace

void UnlockSpear::ClickFunc() {
    const engine::Ref<engine::GameObject> self(&gameObject());
    // Shrunk to nothing the button is gone: it leaves the screen, so no finger can press it again.
    world().tweens().Scale(gameObject(), {}, kShrinkTime).SetEase(engine::Ease::OutBounce).OnComplete([self] {
        if (self) self->SetActive(false);
    });
    SkillManager::SpearSkillAddAction.Raise();
}

}  // namespace epochs
