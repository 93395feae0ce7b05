// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/language/Language.hpp"

namespace epochs {
namespace {

// Checks the three ways a language is found: from a code, from a locale name and from the
// environment. The first two give an empty optional for what they do not know, while the last ends
// in English. The environment is handed in as a lookup function, so the machine's own variables
// play no part.
TEST(LanguageCodes, EachCodeReadsBackAndTheCaseOrAnUnderscoreIsForgiven) {
    for (const Language language : kLanguages) EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
    EXPECT_EQ(LanguageFromCode("pt_br"), Language::ptBR);
    EXPECT_EQ(LanguageFromCode("DE"), Language::de);
    // A code must match as a whole. "pt" is refused here, though as a locale it gives Brazilian
    // Portuguese.
    for (const char* wrong : {"", "pt", "german", "it", "en-", "de de"})
        EXPECT_FALSE(LanguageFromCode(wrong)) << wrong;
}

TEST(LanguageFromLocale, OnlyTheLanguagePartChoosesAndPortugueseIsBrazilian) {
    // Region, encoding and modifier are ignored, but the language part must match exactly: "deu"
    // is not taken for "de". "C" and "POSIX" give nothing rather than English, leaving the
    // fallback to the caller.
    const std::vector<std::pair<std::string, std::optional<Language>>> cases{
        {"de_DE.UTF-8", Language::de},   {"de_AT", Language::de},
        {"fr-CA", Language::fr},         {"es_MX.utf8", Language::es},
        {"pt_BR.UTF-8", Language::ptBR}, {"pt-PT", Language::ptBR},
        {"pt", Language::ptBR},          {"en_GB", Language::en},
        {"fr@euro", Language::fr},       {"C", std::nullopt},
        {"POSIX", std::nullopt},         {"C.UTF-8", std::nullopt},
        {"it_IT", std::nullopt},         {"", std::nullopt},
        {"deu", std::nullopt},
    };
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
}

TEST(LanguageFromSystem, LanguageListFirstThenTheFirstLocaleVariableThatIsSet) {
    using Environment = std::map<std::string, std::string>;
    // LANGUAGE comes first, then LC_ALL, LC_MESSAGES and LANG. An empty variable counts as unset,
    // so with LANGUAGE and LC_ALL empty, LANG=de_CH decides.
    const std::vector<std::pair<Environment, Language>> cases{
        {{}, Language::en},
        {{{"LANG", "C.UTF-8"}}, Language::en},
        {{{"LANG", "fr_FR.UTF-8"}}, Language::fr},
        {{{"LC_MESSAGES", "es_ES"}, {"LANG", "fr_FR"}}, Language::es},
        {{{"LC_ALL", "de_DE"}, {"LC_MESSAGES", "es_ES"}}, Language::de},
        {{{"LANGUAGE", "pt_BR:en"}, {"LC_ALL", "de_DE"}}, Language::ptBR},
        // Languages we lack in the list are passed over; a list with none of ours leaves it to the locale.
        {{{"LANGUAGE", "it:nl:de"}}, Language::de},
        {{{"LANGUAGE", "it:nl"}, {"LANG", "es_AR"}}, Language::es},
        {{{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "de_CH"}}, Language::de},
        // The locale that decides names a language we lack: English, not the next variable.
        {{{"LC_ALL", "it_IT"}, {"LANG", "de_DE"}}, Language::en},
    };
    for (const auto& [given, language] : cases) {
        // C++17 does not let a lambda capture a structured binding, so the map gets an ordinary
        // name first.
        const Environment& environment = given;
        const auto get = [&environment](const char* name) -> const char* {
            const auto found = environment.find(name);
            // Like std::getenv, gives null for a variable that is not set; the text returned
            // belongs to the map and lives as long as it does.
            return found != environment.end() ? found->second.c_str() : nullptr;
        };
        std::string shown;
        for (const auto& [name, value] : environment) shown += name + "=" + value + " ";
        EXPECT_EQ(LanguageFromSystem(get), language) << shown;
    }
}

}  // namespace
}  // namespace epochs
