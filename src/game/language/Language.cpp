// SPDX-License-Identifier: MIT
#include "game/language/Language.hpp"

#include <cctype>
#include <string>

namespace epochs {

namespace {

// Matches language codes and locale names to the enum by comparing folded text. The table is
// indexed by the enum's value, so its order must follow the enum's.
constexpr std::array<std::string_view, kLanguages.size()> kCodes{"en", "de", "fr", "es", "pt-BR"};

// Lower case with '-' for '_', so "pt_BR" and "PT-br" both become "pt-br". The cast to unsigned
// char is needed because `tolower` is undefined for negative values.
std::string Folded(std::string_view text) {
    std::string folded;
    for (const char c : text)
        folded += c == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

}  // namespace

std::string_view LanguageCode(Language language) {
    return kCodes[static_cast<std::size_t>(language)];
}

std::optional<Language> LanguageFromCode(std::string_view code) {
    const std::string folded = Folded(code);
    for (const Language language : kLanguages) {
        if (folded == Folded(LanguageCode(language))) return language;
    }
    return std::nullopt;
}

std::optional<Language> LanguageFromLocale(std::string_view locale) {
    // "ll_CC.codeset@modifier" or "ll-CC": only the language part chooses.
    const auto end = locale.find_first_of("_-.@");
    // With no separator `end` is npos and the whole name is taken.
    const std::string language = Folded(locale.substr(0, end));
    // Portuguese needs its own line, since "pt" never equals the code "pt-BR" in the loop below.
    if (language == "pt") return Language::ptBR;
    for (const Language candidate : kLanguages) {
        if (language == LanguageCode(candidate)) return candidate;
    }
    return std::nullopt;
}

}  // namespace epochs
