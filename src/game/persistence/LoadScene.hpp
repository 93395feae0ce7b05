// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"

namespace epochs {

// Sits in the start-up scene and moves on to the game scene two seconds after that scene starts.
class LoadScene : public engine::Component {
  public:
    void Start() override;
    void Load();
};

}  // namespace epochs
