// SPDX-License-Identifier: MIT
#include "game/economy/CollectEffectManager.hpp"

#include "game/economy/CollectInfos.hpp"

namespace epochs {

// Shows a "+N" for a gain announced on EffectPlayAction. Start fills the three pools with hidden
// objects; from then on EffectPlay picks the pool by card type, wakes its first hidden object,
// places it and has its CollectInfos write the amount. The object's active flag is what marks it
// as taken, and CollectInfos clears it when the animation ends.
void CollectEffectManager::OnEnable() {
    Listen(EffectPlayAction, [this](CardType cardType, int value, engine::Vec3 effectPos) {
        EffectPlay(cardType, value, effectPos);
    });
}

void CollectEffectManager::Start() {
    for (int i = 0; i < kPoolSize; ++i) {
        Fill(foods, CollectEffectFood);
        Fill(industries, CollectEffectIndustry);
        Fill(humans, CollectEffectHuman);
    }
}

void CollectEffectManager::Fill(std::vector<engine::Ref<engine::GameObject>>& pool,
                                engine::TemplateRef effect) {
    engine::GameObject* made = world().Instantiate(effect, &gameObject());
    if (made == nullptr) return;
    made->SetActive(false);
    pool.emplace_back(made);
}

void CollectEffectManager::EffectPlay(CardType cardType, int value, engine::Vec3 effectPos) {
    std::vector<engine::Ref<engine::GameObject>>* pool = nullptr;
    switch (cardType) {
        case CardType::human:
            pool = &humans;
            break;
        case CardType::industry:
            pool = &industries;
            break;
        case CardType::food:
            pool = &foods;
            break;
        default:
            return;
    }
    for (const engine::Ref<engine::GameObject>& effect : *pool) {
        // An emptied reference is passed over like a busy object, so a lost effect just makes its
        // pool smaller.
        if (!effect || effect->activeSelf()) continue;
        effect->SetActive(true);
        effect->setPosition(effectPos);
        if (auto* info = effect->GetComponent<CollectInfos>()) info->PlusValueUpdate(value);
        return;
    }
}

}  // namespace epochs
