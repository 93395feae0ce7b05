// SPDX-License-Identifier: MIT
#include "game/skills/HandLayout.hpp"

#include <algorithm>

#include "engine/World.hpp"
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
bool HandLayout::ForEachOutOfPlace(Move move) const {
    // Each reference is looked up once: this runs every frame, and each lookup is a cache miss.
    shown_.clear();
    for (const Place& place : places) {
        engine::GameObject* slot = place.slot.get();
        engine::GameObject* card = place.card.get();
        if (slot != nullptr && card != nullptr && card->activeInHierarchy())
            shown_.push_back({slot, card, place.title.get()});
    }
    const std::size_t count = shown_.size();
    const float room = count > 1 ? (last - first.x) / static_cast<float>(count - 1) : pitch;
    const float step = std::min(pitch, room);
    const float size = step / pitch;
    const engine::Vec3 scale{size, size, 1.0f};
    bool placed = true;
    for (std::size_t shown = 0; shown < shown_.size(); ++shown) {
        const Shown& place = shown_[shown];
        const engine::Vec3 target = first + engine::Vec3{step * static_cast<float>(shown), 0.0f, 0.0f};
        const float nameY = shown % 2 == 0 ? titleY : lowTitleY;
        const bool nameInPlace = place.title == nullptr || place.title->localPosition().y == nameY;
        if (place.slot->position() == target && place.slot->localScale() == scale && nameInPlace) continue;
        if (Carried(*place.card)) {
            placed = false;
            continue;
        }
        move(place, target, scale, nameY);
    }
    return placed;
}

bool HandLayout::StillInPlace() const {
    return inPlace_ && laidOutAt_ == world().shownChanges() && handAt_ == gameObject().position() &&
           handScale_ == gameObject().lossyScale();
}

void HandLayout::Update() {
    if (StillInPlace()) return;
    inPlace_ =
        ForEachOutOfPlace([](const Shown& place, engine::Vec3 target, engine::Vec3 scale, float nameY) {
            place.slot->setPosition(target);
            place.slot->setLocalScale(scale);
            if (place.title != nullptr) {
                engine::Vec3 at = place.title->localPosition();
                at.y = nameY;
                place.title->setLocalPosition(at);
            }
            if (auto* skill = place.card->GetComponent<SkillCard>()) skill->firstPos = place.card->position();
        });
    laidOutAt_ = world().shownChanges();
    handAt_ = gameObject().position();
    handScale_ = gameObject().lossyScale();
}

bool HandLayout::UpdateIsIdle() const {
    if (StillInPlace()) return true;
    bool settled = true;
    ForEachOutOfPlace([&settled](const Shown&, engine::Vec3, engine::Vec3, float) { settled = false; });
    return settled;
}

}  // namespace epochs
