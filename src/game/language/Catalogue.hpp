// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Json.hpp"
#include "game/language/Language.hpp"

namespace epochs {

// The plural forms a counting text has: "one" for what the language counts as one, "other" for the rest.
enum class PluralForm { one, other };

// By each language's rule: English, German and Spanish say "one" of 1 alone, French and Brazilian
// Portuguese of 0 and 1 as well ("0 technologie", "0 tecnologia").
PluralForm PluralOf(Language language, long long count);
std::string_view PluralName(PluralForm form);

// Every text the player reads in one language, from its designer file ("TextsEn", "TextsDe", ...): each
// key holds a text, or, for a text that counts, an object of its plural forms ("one", "other").
class Catalogue {
  public:
    // The catalogue of the language chosen for this run (English until `Choose` says otherwise).
    static const Catalogue& Current();
    static void Choose(Language language);
    static const Catalogue& Of(Language language);
    // What was wrong with a language's file when it was read.
    static const std::vector<std::string>& ProblemsOf(Language language);

    // Built from a catalogue's text; what is wrong with it goes to `problems`.
    Catalogue(Language language, std::string_view text, std::vector<std::string>& problems);

    Language language() const { return language_; }
    const engine::json::Value& entries() const { return entries_; }

    // The text under `key`: this language's, else English's (a catalogue behind the others), else
    // nothing. A counting text reads as its "other" form.
    std::optional<std::string> Find(std::string_view key) const;
    // The same, with a missing text read as its key (so a gap shows on screen, not as a crash) and named
    // in `problems` when given.
    std::string Text(std::string_view key, std::vector<std::string>* problems = nullptr) const;
    // The form of a counting text for `count`; a plain text is its own every form.
    std::string Counted(std::string_view key, long long count,
                        std::vector<std::string>* problems = nullptr) const;

  private:
    std::optional<std::string> Own(std::string_view key, PluralForm form) const;

    Language language_;
    engine::json::Value entries_;
};

// `text` with every "{name}" of the pairs replaced by its value.
std::string Fill(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> values);

// The designer file of a language's catalogue: "TextsEn", "TextsPtBR".
std::string CatalogueResource(Language language);

}  // namespace epochs
