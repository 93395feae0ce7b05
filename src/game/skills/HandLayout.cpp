// SPDX-License-Identifier: MIT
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
    // Each reference is looked up once: this runs every frame, and each lookup is a cache miss.
    shown_.clear();
    for (const Place& place : places) {
        engine::GameObject* slot = place.slot.get();
        engine::GameObject* card = place.card.get();
        if (slot != nullptr && card != nullptr && card->activeInHierarchy()) shown_.push_back({slot, card});
    }
    const std::size_t count = shown_.size();
    const float room = count > 1 ? (last - first.x) / static_cast<float>(count - 1) : pitch;
    const float step = std::min(pitch, room);
    const float size = step / pitch;
    const engine::Vec3 scale{size, size, 1.0f};
    for (std::size_t shown = 0; shown < shown_.size(); ++shown) {
        auto [slot, card] = shown_[shown];
        const engine::Vec3 target = first + engine::Vec3{step * static_cast<float>(shown), 0.0f, 0.0f};
        if ((slot->position() == target && slot->localScale() == scale) || Carried(*card)) continue;
        move(*slot, *card, target, scale);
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
