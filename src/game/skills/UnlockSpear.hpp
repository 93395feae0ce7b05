#pragma once

#include "engine/Component.hpp"

namespace epochs {

// A button outside the technology panel that grants the spear card for free, once it is pressed.
class UnlockSpear : public engine::Component {
  public:
    void ClickFunc();
};

}  // namespace epochs
