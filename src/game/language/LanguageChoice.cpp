// SPDX-License-Identifier: MIT
#include "game/language/LanguageChoice.hpp"

#include <array>

#include "game/language/Catalogue.hpp"

namespace epochs {

namespace {

// Each name is written in its own language, so a player lost in another one still finds theirs.
constexpr std::array<std::string_view, kLanguages.size()> kNames{"English", "Deutsch", "Français", "Español",
                                                                 "Português (Brasil)"};

}  // namespace

void LanguageChoice::ApplySetting(std::string_view setting, std::vector<std::string>& problems) {
    if (namedForRun || setting.empty()) return;
    if (const auto chosen = LanguageFromCode(setting)) {
        Catalogue::Choose(*chosen);
        return;
    }
    problems.push_back("settings: \"language\" is \"" + std::string(setting) +
                       "\", none of en, de, fr, es, pt-BR; the system's language stands");
}

std::string_view LanguageName(Language language) {
    return kNames[static_cast<std::size_t>(language)];
}

}  // namespace epochs
