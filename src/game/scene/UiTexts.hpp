#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.hpp"

namespace epochs {

// The texts of the screen's panels and controls, from the designer's file ("EconomyTexts"). A text the
// file lacks reads as its key and is named once in `problems`, so a gap shows on screen, not as a crash.
class UiTexts {
  public:
    explicit UiTexts(std::vector<std::string>& problems);

    std::string Get(std::string_view key) const;

  private:
    std::optional<engine::json::Value> texts_;
    std::vector<std::string>& problems_;
};

}  // namespace epochs
