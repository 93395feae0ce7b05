// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/Component.hpp"

namespace epochs {

// Marks a lesson panel or hint and carries the instruction it shows, so that what the lesson asks of
// the player can be read back without reading the screen.
class LessonPanel : public engine::Component {
  public:
    std::string text;
};

}  // namespace epochs
