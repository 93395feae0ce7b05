// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Component.hpp"

namespace epochs {

// Keeps the text of its object hidden for the first second each time the object is shown.
class TextDelay : public engine::Component {
  public:
    static constexpr float kDelay = 1.0f;

    void TextOpen();

    void OnEnable() override;
};

}  // namespace epochs
