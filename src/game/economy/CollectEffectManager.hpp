// SPDX-License-Identifier: MIT
#pragma once

#include <vector>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"
#include "engine/World.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// The "+N" that rises from the cell where a gain was earned. Three fixed pools of effect objects, one
// per resource kind, made once: a gain takes the first free object of its kind, and when all of them
// are in flight it shows nothing (the counter still gets the gain, through its own channel).
class CollectEffectManager : public engine::Component {
  public:
    static constexpr int kPoolSize = 10;

    static inline engine::Channel<CardType, int, engine::Vec3> EffectPlayAction;

    engine::TemplateRef CollectEffectFood;
    engine::TemplateRef CollectEffectIndustry;
    engine::TemplateRef CollectEffectHuman;
    std::vector<engine::Ref<engine::GameObject>> foods;
    std::vector<engine::Ref<engine::GameObject>> industries;
    std::vector<engine::Ref<engine::GameObject>> humans;

    void EffectPlay(CardType cardType, int value, engine::Vec3 effectPos);

    void OnEnable() override;
    void Start() override;

  private:
    void Fill(std::vector<engine::Ref<engine::GameObject>>& pool, engine::TemplateRef effect);
};

}  // namespace epochs
