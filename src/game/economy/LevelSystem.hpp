// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Math.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// The player's level, technologies taken plus one, refreshed every 0.2 s; the number pops when it changes.
class LevelSystem : public engine::Component {
  public:
    engine::Ref<engine::Sprite> lvlText;
    int tempLevel = 0;
    engine::Vec3 firstScale = engine::Vec3::One();

    void LevelTextUpdate();

    void OnEnable() override;
    bool CallIsIdle(const engine::InvokeKey& key) const override;
};

}  // namespace epochs
