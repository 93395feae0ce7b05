// SPDX-License-Identifier: MIT
#include "game/scene/UiTexts.hpp"

#include "game/language/Catalogue.hpp"

namespace epochs {

// Looks up screen texts in the current catalogue and adds the problems found to the caller's list,
// which must outlive this object.
UiTexts::UiTexts(std::vector<std::string>& problems) : problems_(problems) {
    const auto& found = Catalogue::ProblemsOf(Catalogue::Current().language());
    problems_.insert(problems_.end(), found.begin(), found.end());
}

std::string UiTexts::Get(std::string_view key) const {
    return Catalogue::Current().Text(key, &problems_);
}

}  // namespace epochs
