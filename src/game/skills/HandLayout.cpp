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

template <typename Move>
void HandLayout::ForEachOutOfPlace(Move move) const {
    int shown = 0;
    for (const Place& place : places) {
        engine::GameObject* slot = place.slot.get();
        engine::GameObject* card = place.card.get();
        if (slot == nullptr || card == nullptr || !card->activeInHierarchy()) continue;
        const engine::Vec3 target = first + engine::Vec3{pitch * static_cast<float>(shown), 0.0f, 0.0f};
        ++shown;
        if (slot->position() == target || Carried(*card)) continue;
        move(*slot, *card, target);
    }
}

void HandLayout::Update() {
    ForEachOutOfPlace([](engine::GameObject& slot, engine::GameObject& card, engine::Vec3 target) {
        slot.setPosition(target);
        if (auto* skill = card.GetComponent<SkillCard>()) skill->firstPos = card.position();
    });
}

bool HandLayout::UpdateIsIdle() const {
    bool settled = true;
    ForEachOutOfPlace(
        [&settled](engine::GameObject&, engine::GameObject&, engine::Vec3) { settled = false; });
    return settled;
}

}  // namespace epochs
