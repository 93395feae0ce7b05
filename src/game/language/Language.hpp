// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace epochs {

// The languages the game is written in. English is the default: it is what every dump and replay made
// before the others existed reads.
enum class Language { en, de, fr, es, ptBR };

inline constexpr std::array<Language, 5> kLanguages{Language::en, Language::de, Language::fr, Language::es,
                                                    Language::ptBR};

// The code `--lang` takes and the dump shows: "en", "de", "fr", "es", "pt-BR".
std::string_view LanguageCode(Language language);

// A code as `--lang` takes it; the case and a '_' for the '-' are forgiven ("pt_br").
std::optional<Language> LanguageFromCode(std::string_view code);

// The language a locale name or a browser's language tag names ("de_DE.UTF-8", "fr-CA", "pt", "pt_PT"),
// when it is one of ours; Portuguese of any country reads as Brazilian. "C", "POSIX" and the rest name
// none.
std::optional<Language> LanguageFromLocale(std::string_view locale);

// What the system asks for, by gettext's order: each entry of `LANGUAGE` (a colon list) that is one of
// ours, else the first of `LC_ALL`, `LC_MESSAGES` and `LANG` that is set decides alone (English when it
// names a language we lack). `get` reads a variable, null or "" when unset.
template <typename GetVariable>
Language LanguageFromSystem(GetVariable&& get) {
    if (const char* list = get("LANGUAGE"); list != nullptr) {
        std::string_view rest(list);
        while (!rest.empty()) {
            const auto colon = rest.find(':');
            if (const auto found = LanguageFromLocale(rest.substr(0, colon))) return *found;
            rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        }
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = get(name);
        if (value != nullptr && *value != '\0') return LanguageFromLocale(value).value_or(Language::en);
    }
    return Language::en;
}

}  // namespace epochs
