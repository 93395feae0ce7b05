#include "game/skills/HandLayout.hpp"

#include <algorithm>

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
    const auto shownCard = [](const Place& place) {
        return place.slot && place.card && place.card->activeInHierarchy();
    };
    const auto count = std::count_if(places.begin(), places.end(), shownCard);
    const float room = count > 1 ? (last - first.x) / static_cast<float>(count - 1) : pitch;
    const float step = std::min(pitch, room);
    const float size = step / pitch;
    const engine::Vec3 scale{size, size, 1.0f};
    int shown = 0;
    for (const Place& place : places) {
        if (!shownCard(place)) continue;
        engine::GameObject& slot = *place.slot;
        engine::GameObject& card = *place.card;
        const engine::Vec3 target = first + engine::Vec3{step * static_cast<float>(shown), 0.0f, 0.0f};
        ++shown;
        if ((slot.position() == target && slot.localScale() == scale) || Carried(card)) continue;
        move(slot, card, target, scale);
    }
}

void HandLayout::Update() {
    ForEachOutOfPlace(
        [](engine::GameObject& slot, engine::GameObject& card, engine::Vec3 target, engine::Vec3 scale) {
            slot.setPosition(target);
            slot.setLocalScale(scale);
            if (auto* skill = card.GetComponent<SkillCard>()) skill->firstPos = card.position();
        });
}

bool HandLayout::UpdateIsIdle() const {
    bool settled = true;
    ForEachOutOfPlace([&settled](engine::GameObject&, engine::GameObject&, engine::Vec3, engine::Vec3) {
        settled = false;
    });
    return settled;
}

}  // namespace epochs
