// SPDX-License-Identifier: MIT
#include "platform/headless/EffectsDump.hpp"

#include "engine/Drawing.hpp"
#include "game/economy/CollectEffectManager.hpp"
#include "game/economy/CollectInfos.hpp"
#include "game/presentation/CameraShaker.hpp"
#include "game/presentation/DamageEffectManager.hpp"

namespace epochs::headless {

namespace {

// Writes the screen effects' part of the state dump: gain effects, camera offset and damage tint,
// in that order. WriteEffectsState calls the two helpers and adds the tint itself, inside an
// object the caller has opened. The values are read from live game objects at the moment of the
// call, and a missing owner gives an empty list or zeros.
void WriteEffects(engine::json::Writer& w, const engine::World& world) {
    w.Key("effects");
    w.BeginArray();
    const engine::GameObject* owner = world.Find("CollectEffectManager");
    const auto* manager = owner != nullptr ? owner->GetComponent<CollectEffectManager>() : nullptr;
    if (manager != nullptr) {
        // Pairs a kind with a pointer to its pool, so the vectors are not copied; effects come out
        // as food, then industry, then human.
        const std::pair<CardType, const std::vector<engine::Ref<engine::GameObject>>*> pools[] = {
            {CardType::food, &manager->foods},
            {CardType::industry, &manager->industries},
            {CardType::human, &manager->humans}};
        for (const auto& [kind, pool] : pools) {
            for (const auto& effect : *pool) {
                // The pools also hold effects not in use; empty and inactive entries are passed
                // over.
                if (!effect || !effect->activeSelf()) continue;
                const auto* info = effect->GetComponent<CollectInfos>();
                // Where the number stands now, as it rises from the cell.
                const engine::Vec3 at = info != nullptr && info->plusText
                                            ? info->plusText->gameObject().position()
                                            : effect->position();
                w.BeginObject();
                w.Key("kind");
                w.String(ToString(kind));
                w.Key("text");
                w.String(info != nullptr && info->plusText ? info->plusText->text : "");
                w.Key("x");
                w.Double(at.x);
                w.Key("y");
                w.Double(at.y);
                w.EndObject();
            }
        }
    }
    w.EndArray();
}

void WriteCamera(engine::json::Writer& w, const engine::World& world) {
    const engine::GameObject* camera = world.Find("Main Camera");
    const auto* shaker = camera != nullptr ? camera->GetComponent<CameraShaker>() : nullptr;
    // Subtracting the shaker's `firstPos` leaves only the shift: with `firstPos` x at 1 and the
    // camera at 1.25, x is 0.25. Without a shaker there is no rest position to compare with, so
    // the offset is zero.
    const engine::Vec3 offset = shaker != nullptr ? camera->position() - shaker->firstPos : engine::Vec3{};
    w.Key("camera");
    w.BeginObject();
    w.Key("x");
    w.Double(offset.x);
    w.Key("y");
    w.Double(offset.y);
    w.EndObject();
}

}  // namespace

void WriteEffectsState(engine::json::Writer& w, const engine::World& world) {
    WriteEffects(w, world);
    WriteCamera(w, world);
    w.Key("tint");
    const DamageEffectManager* damage = DamageEffectManager::Instance;
    w.Double(damage != nullptr ? damage->effectMat.alpha : 0.0f);
}

}  // namespace epochs::headless
