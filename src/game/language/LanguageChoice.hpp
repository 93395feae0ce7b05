// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/language/Language.hpp"

namespace epochs {

// Who decides the language a run speaks: a language named for the run (`--lang`, the page's ?lang=)
// wins for that run; else the player's choice in the settings; else the system's, which the run chose
// the catalogue by when it began.
struct LanguageChoice {
    // Set by the start of a run when it names a language.
    static inline bool namedForRun = false;

    // Speaks the settings' `language` (a code; "" leaves the system's) unless the run named one; a
    // code that names none of ours is told in `problems` and the language stays as it is.
    static void ApplySetting(std::string_view setting, std::vector<std::string>& problems);
};

// The language's own name for itself, as the settings menu offers it: "English", "Deutsch", ...
std::string_view LanguageName(Language language);

}  // namespace epochs
