// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"
#include "engine/Drawing.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// One pooled gain effect: it writes its amount as "+N" and goes back to its pool (hides itself) when
// its animation ends.
class CollectInfos : public engine::Component {
  public:
    static constexpr const char* kEndEvent = "EffectComplete";

    engine::Ref<engine::Sprite> plusText;

    void PlusValueUpdate(int value);
    // Called by the effect's animation when it ends.
    void EffectComplete();

    void Awake() override;
};

}  // namespace epochs
