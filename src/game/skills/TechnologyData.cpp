// SPDX-License-Identifier: MIT
#include "game/skills/TechnologyData.hpp"

#include <algorithm>
#include <optional>
#include <set>

#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "game/language/Catalogue.hpp"

namespace epochs {

namespace json = engine::json;

namespace {

// Reads the technology and hand card data from JSON text into entries, taking titles and
// explanations from the language catalogue. The Load functions fetch the text and pass it to the
// Parse functions, which can also be given text directly. Errors do not stop the reading: a bad
// item is left out, a line saying why is added to the caller's problems list, and the rest is
// still read. Only a text that is missing, unreadable or without its main list gives an empty
// result.
std::optional<std::string> StringOf(const json::Value& object, std::string_view key) {
    const json::Value* member = json::Find(object, key);
    if (member == nullptr || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

// A fraction, a string or a number beyond a million either way counts as absent, so the caller's
// fallback applies: 2000000 reads like a missing member. The range check also keeps the cast to
// int from losing anything.
std::optional<int> IntOf(const json::Value& object, std::string_view key) {
    const json::Value* member = json::Find(object, key);
    if (member == nullptr || !member->is_number_integer()) return std::nullopt;
    const auto value = member->get<std::int64_t>();
    if (value < -1'000'000 || value > 1'000'000) return std::nullopt;
    return static_cast<int>(value);
}

// The era of a member name; kEraCount when the name is none of them.
int EraIndexOf(std::string_view name) {
    // Walks the enum by number, so the eras have to run from 0 to kEraCount - 1 without gaps.
    for (int i = 0; i < kEraCount; ++i) {
        if (ToString(static_cast<Eras>(i)) == name) return i;
    }
    return kEraCount;
}

// Other card kinds are refused even when their name is spelt correctly, since only these three
// have a level cap to raise.
std::optional<CardType> ResourceKindFromString(std::string_view name) {
    for (CardType kind : {CardType::food, CardType::industry, CardType::human}) {
        if (ToString(kind) == name) return kind;
    }
    return std::nullopt;
}

// Fills `entry` from one technology; returns why it cannot be used, empty when it can.
std::string ReadTechnology(const json::Value& item, TechnologyEntry& entry) {
    // The checks run in order and the first failure is the one reported. A refused entry may be
    // partly filled, so the caller must drop it.
    if (!item.is_object()) return "is not an object";
    const auto name = StringOf(item, "name");
    if (!name || name->empty() || name->find_first_of(" \t\n") != std::string::npos) {
        return "needs a one-word \"name\"";
    }
    // Stored before the remaining checks so that the problem line can quote it; an entry refused
    // earlier is reported without its name from the data.
    entry.name = *name;
    // Held skills and bought technologies are looked up by name in the same activeSkills record,
    // so with a shared name, holding the skill would read as having bought the technology.
    if (SkillNameFromString(entry.name))
        return "is named like a skill, and both kinds of name share one list";
    entry.title = Catalogue::Current().Find("technology." + entry.name + ".title").value_or(entry.name);
    // Has to be read before the text is filled in: a skillLevel of 2 puts 2 for "level" and 3 for
    // "next". A missing level counts as 0, which only the resource kind refuses.
    entry.skillLevel = IntOf(item, "skillLevel").value_or(0);
    // A rule's line names its levels from the data, so that it stays true when the data changes.
    entry.text =
        Fill(Catalogue::Current().Find("technology." + entry.name).value_or(""),
             {{"level", std::to_string(entry.skillLevel)}, {"next", std::to_string(entry.skillLevel + 1)}});
    const std::string kind = StringOf(item, "kind").value_or("");
    if (kind == "skill") {
        entry.kind = TechnologyEntry::Kind::skill;
        const auto skill = SkillNameFromString(StringOf(item, "skillname").value_or(""));
        if (!skill) return "has no known \"skillname\"";
        entry.skillname = *skill;
    } else if (kind == "resource") {
        entry.kind = TechnologyEntry::Kind::resource;
        const auto type = ResourceKindFromString(StringOf(item, "resoType").value_or(""));
        if (!type) return "has no \"resoType\" of food, industry or human";
        entry.resoType = *type;
        if (entry.skillLevel < 1) return "raises a cap to no level";
    } else if (kind == "other") {
        entry.kind = TechnologyEntry::Kind::other;
        const auto upgrade = OtherUpgradeFromString(StringOf(item, "otherUpgrade").value_or(""));
        if (!upgrade) return "has no known \"otherUpgrade\"";
        entry.otherUpgrade = *upgrade;
    } else {
        return "has no \"kind\" of skill, resource or other";
    }
    return {};
}

// Both data files must have an object at the top. A text that parses to something else, such as a
// list, is reported as "not an object", and one that does not parse with the parser's own error.
std::optional<json::Value> ParseFile(std::string_view text, std::string_view file,
                                     std::vector<std::string>& problems) {
    std::string error;
    auto parsed = json::Parse(text, &error);
    if (!parsed || !parsed->is_object()) {
        problems.push_back(std::string(file) + ": cannot be read: " + (parsed ? "not an object" : error));
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

TechnologyCatalog ParseTechnologies(std::string_view text, std::vector<std::string>& problems) {
    TechnologyCatalog catalog;
    const auto parsed = ParseFile(text, "Technologies", problems);
    if (!parsed) return catalog;
    const json::Value* eras = json::Find(*parsed, "eras");
    if (eras == nullptr || !eras->is_array()) {
        problems.emplace_back("Technologies: needs an \"eras\" list");
        return catalog;
    }
    // Shared by all the eras, so a name can be used once in the whole file, not once per era.
    std::set<std::string> names;
    for (const auto& eraItem : *eras) {
        // Members are looked up only in an object; anything else takes the kEraCount and null
        // fallbacks and is refused by the check below.
        const int era = eraItem.is_object() ? EraIndexOf(StringOf(eraItem, "era").value_or("")) : kEraCount;
        const json::Value* list = eraItem.is_object() ? json::Find(eraItem, "technologies") : nullptr;
        if (era == kEraCount || list == nullptr || !list->is_array()) {
            problems.emplace_back("Technologies: an era needs a known \"era\" and a \"technologies\" list");
            continue;
        }
        for (const auto& item : *list) {
            TechnologyEntry entry;
            std::string why = ReadTechnology(item, entry);
            // The name is recorded only once the entry has passed its checks, so a faulty entry
            // does not use it up: a correct one with the same name further down is still accepted.
            if (why.empty() && !names.insert(entry.name).second) why = "repeats a name already used";
            if (!why.empty()) {
                problems.push_back("Technologies: " + std::string(ToString(static_cast<Eras>(era))) +
                                   " technology '" + entry.name + "' left out: it " + why);
                continue;
            }
            // Appending keeps the file's order within an era, and a second block for the same era
            // adds to the first.
            catalog.eras[static_cast<std::size_t>(era)].push_back(std::move(entry));
        }
    }
    return catalog;
}

TechnologyCatalog LoadTechnologies(std::vector<std::string>& problems) {
    const auto text = engine::LoadResourceText("Technologies");
    if (!text) {
        problems.emplace_back("Technologies: missing from the build");
        return {};
    }
    return ParseTechnologies(*text, problems);
}

std::vector<HandCardEntry> ParseHandCards(std::string_view text, std::vector<std::string>& problems) {
    std::vector<HandCardEntry> hand;
    const auto parsed = ParseFile(text, "SkillCards", problems);
    if (!parsed) return hand;
    const json::Value* list = json::Find(*parsed, "hand");
    if (list == nullptr || !list->is_array()) {
        problems.emplace_back("SkillCards: needs a \"hand\" list");
        return hand;
    }
    for (const auto& item : *list) {
        HandCardEntry card;
        const auto skill =
            item.is_object() ? SkillNameFromString(StringOf(item, "skill").value_or("")) : std::nullopt;
        // A slot that is missing, not a whole number or out of range becomes -1, so the one check
        // below refuses it together with negative slots.
        card.slot = item.is_object() ? IntOf(item, "slot").value_or(-1) : -1;
        if (!skill || card.slot < 0) {
            problems.emplace_back("SkillCards: a card needs a known \"skill\" and a \"slot\" of 0 or more");
            continue;
        }
        card.skill = skill.value_or(SkillName::seed);
        // The first card of a skill wins. Only accepted cards are compared, so one refused for its
        // slot does not block a later one.
        if (std::any_of(hand.begin(), hand.end(),
                        [&](const HandCardEntry& e) { return e.skill == card.skill; })) {
            problems.push_back("SkillCards: a second card for " + std::string(ToString(card.skill)) +
                               " left out");
            continue;
        }
        const std::string key = "card." + std::string(ToString(card.skill));
        card.title = Catalogue::Current().Find(key).value_or(std::string(ToString(card.skill)));
        // A missing or unusable cost keeps the entry's default, and a negative one becomes 0: -5
        // in the data makes the card free.
        card.cost = std::max(0, IntOf(item, "cost").value_or(card.cost));
        card.explanation = Catalogue::Current().Find(key + ".explanation").value_or("");
        // Unlike the problems above, this one is only reported; the card still joins the hand,
        // with an empty explanation.
        if (card.explanation.empty()) {
            problems.push_back("SkillCards: the " + std::string(ToString(card.skill)) +
                               " card has no explanation");
        }
        hand.push_back(std::move(card));
    }
    return hand;
}

std::vector<HandCardEntry> LoadHandCards(std::vector<std::string>& problems) {
    const auto text = engine::LoadResourceText("SkillCards");
    if (!text) {
        problems.emplace_back("SkillCards: missing from the build");
        return {};
    }
    return ParseHandCards(*text, problems);
}

}  // namespace epochs
