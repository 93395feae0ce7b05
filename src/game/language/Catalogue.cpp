// SPDX-License-Identifier: MIT
#include "game/language/Catalogue.hpp"

#include <array>
#include <memory>

#include "engine/Resources.hpp"

namespace epochs {

namespace json = engine::json;

namespace {

// Keeps one catalogue per language, built from its resource when first asked for, and one chosen
// language shared by the whole program. Lookups try the catalogue's own entries, then English, and
// finally give back the key itself. The constructor lets in only plain strings and complete plural
// objects, and the lookups rely on that instead of checking again.
Language chosen = Language::en;

// Each catalogue is read once, the first time it is asked for; its problems stay with it for the log.
struct Loaded {
    std::vector<std::string> problems;
    std::unique_ptr<Catalogue> catalogue;
};

// The language's enum value is its slot number, so `kLanguages` must have a place for every value.
// The array is static, so references to a slot or its catalogue stay good for the rest of the run.
Loaded& LoadedOf(Language language) {
    static std::array<Loaded, kLanguages.size()> loaded;
    Loaded& slot = loaded[static_cast<std::size_t>(language)];
    if (!slot.catalogue) {
        const std::string name = CatalogueResource(language);
        const auto text = engine::LoadResourceText(name);
        if (!text) slot.problems.push_back(name + ": missing from the build");
        // A missing file is read as "{}", an empty catalogue: the slot is filled, so the load is
        // not tried again, and the missing file is the only problem noted.
        slot.catalogue = std::make_unique<Catalogue>(language, text.value_or("{}"), slot.problems);
    }
    return slot;
}

}  // namespace

PluralForm PluralOf(Language language, long long count) {
    switch (language) {
        case Language::fr:
        case Language::ptBR:
            return count == 0 || count == 1 ? PluralForm::one : PluralForm::other;
        case Language::en:
        case Language::de:
        case Language::es:
            break;
    }
    // Anything but exactly 1 is "other" here, so 0 and -1 are too.
    return count == 1 ? PluralForm::one : PluralForm::other;
}

std::string_view PluralName(PluralForm form) {
    return form == PluralForm::one ? "one" : "other";
}

std::string CatalogueResource(Language language) {
    // In the order of the enum's values, which index it; a new language needs its suffix at the
    // matching place.
    constexpr std::array<std::string_view, kLanguages.size()> kSuffixes{"En", "De", "Fr", "Es", "PtBR"};
    return "Texts" + std::string(kSuffixes[static_cast<std::size_t>(language)]);
}

const Catalogue& Catalogue::Current() {
    return Of(chosen);
}

void Catalogue::Choose(Language language) {
    chosen = language;
}

const Catalogue& Catalogue::Of(Language language) {
    return *LoadedOf(language).catalogue;
}

const std::vector<std::string>& Catalogue::ProblemsOf(Language language) {
    return LoadedOf(language).problems;
}

Catalogue::Catalogue(Language language, std::string_view text, std::vector<std::string>& problems)
    : language_(language), entries_(json::Value::object()) {
    const std::string name = CatalogueResource(language);
    std::string error;
    auto parsed = json::Parse(text, &error);
    if (!parsed || !parsed->is_object()) {
        problems.push_back(name + ": cannot be read: " + error);
        // `entries_` stays the empty object it began as, so lookups in this catalogue still work
        // and fall through to English.
        return;
    }
    for (auto& [key, value] : parsed->items()) {
        // Both forms must be there and be strings, since `Own` reads whichever one it is asked for
        // without a null check. {"one": "1 card"} alone is left out and reported.
        const bool counting = value.is_object() && json::Find(value, "one") != nullptr &&
                              json::Find(value, "one")->is_string() &&
                              json::Find(value, "other") != nullptr &&
                              json::Find(value, "other")->is_string();
        if (!value.is_string() && !counting) {
            problems.push_back(name + ": \"" + key +
                               "\" left out: a text is a string or its plural forms \"one\" and \"other\"");
            continue;
        }
        entries_[key] = value;
    }
}

std::optional<std::string> Catalogue::Own(std::string_view key, PluralForm form) const {
    const json::Value* value = json::Find(entries_, key);
    if (value == nullptr) return std::nullopt;
    if (value->is_string()) return value->get<std::string>();
    // The constructor admits nothing but strings and objects with both forms, so this find cannot
    // come back null.
    return json::Find(*value, PluralName(form))->get<std::string>();
}

std::optional<std::string> Catalogue::Find(std::string_view key) const {
    if (auto own = Own(key, PluralForm::other)) return own;
    // The test for English stops a key that English lacks from being looked up there a second
    // time.
    if (language_ != Language::en) return Of(Language::en).Own(key, PluralForm::other);
    return std::nullopt;
}

std::string Catalogue::Text(std::string_view key, std::vector<std::string>* problems) const {
    if (auto text = Find(key)) return *std::move(text);
    if (problems != nullptr)
        problems->push_back(CatalogueResource(language_) + ": no text \"" + std::string(key) + "\"");
    return std::string(key);
}

std::string Catalogue::Counted(std::string_view key, long long count,
                               std::vector<std::string>* problems) const {
    if (auto own = Own(key, PluralOf(language_, count))) return *std::move(own);
    if (language_ != Language::en) {
        // The form is picked again by English rules: for a count of 0, French asks for "one" but
        // the English text must be read as "other".
        if (auto english = Of(Language::en).Own(key, PluralOf(Language::en, count)))
            return *std::move(english);
    }
    if (problems != nullptr)
        problems->push_back(CatalogueResource(language_) + ": no text \"" + std::string(key) + "\"");
    return std::string(key);
}

std::string Fill(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> values) {
    for (const auto& [name, value] : values) {
        const std::string mark = "{" + std::string(name) + "}";
        // The search resumes after the value just put in, so a value that contains its own mark is
        // not replaced again without end. With "{n} of {n}" and "12", the first mark goes at 0 and
        // the search goes on from 2. Pairs are applied in order, so a later pair also replaces its
        // mark inside values put in earlier.
        for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
            text.replace(at, mark.size(), value);
    }
    return text;
}

}  // namespace epochs
