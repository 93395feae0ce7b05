// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/Animator.hpp"
#include "engine/Component.hpp"
#include "engine/Ref.hpp"

namespace epochs {

// Starts a named animator state at a set speed whenever its object is shown.
class AnimPlay : public engine::Component {
  public:
    engine::Ref<engine::Animator> anim;
    std::string animName = "Idle_A";
    float animSpeed = 0.6f;

    void Awake() override;
    void OnEnable() override;
};

}  // namespace epochs
