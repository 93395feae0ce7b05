// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// The bar of the current era's technologies taken, refreshed every second.
class NextEraProgressBar : public engine::Component {
  public:
    static inline NextEraProgressBar* Instance = nullptr;

    engine::Ref<engine::Sprite> fillImg;

    void BarUpdate();
    // How many technologies the current era's list has (none without a technology panel).
    int ActiveSkillCalc() const;
    // The filled share of the bar for the technologies taken.
    float Fill() const;

    void Awake() override { Instance = this; }
    void OnEnable() override;
    bool CallIsIdle(const engine::InvokeKey& key) const override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace epochs
