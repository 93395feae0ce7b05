// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace epochs {

// The texts of the screen's panels and controls, in the language of the run's catalogue. A text the
// catalogue lacks reads as its key and is named in `problems`, so a gap shows on screen, not as a crash.
class UiTexts {
  public:
    explicit UiTexts(std::vector<std::string>& problems);

    std::string Get(std::string_view key) const;

  private:
    std::vector<std::string>& problems_;
};

}  // namespace epochs
