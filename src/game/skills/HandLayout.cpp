#include "game/skills/HandLayout.hpp"

#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillDragger.hpp"

namespace epochs {

namespace {
bool Carried(const engine::GameObject& card) {
    for (const engine::GameObject* child : card.children()) {
        if (const auto* dragger = child->GetComponent<SkillDragger>(); dragger != nullptr && dragger->Held())
            return true;
    }
    return false;
}
}  // namespace

void HandLayout::Update() {
    int shown = 0;
    for (const Place& place : places) {
        engine::GameObject* slot = place.slot.get();
        engine::GameObject* card = place.card.get();
        if (slot == nullptr || card == nullptr || !card->activeInHierarchy()) continue;
        const engine::Vec3 target = first + engine::Vec3{pitch * static_cast<float>(shown), 0.0f, 0.0f};
        ++shown;
        if (slot->position() == target || Carried(*card)) continue;
        slot->setPosition(target);
        if (auto* skill = card->GetComponent<SkillCard>()) skill->firstPos = card->position();
    }
}

}  // namespace epochs
