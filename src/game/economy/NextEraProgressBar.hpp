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
    // How many technologies the current era has.
    int ActiveSkillCalc() const;

    void Awake() override { Instance = this; }
    void OnEnable() override;
    void OnDestroy() override {
        if (Instance == this) Instance = nullptr;
    }
};

}  // namespace epochs
