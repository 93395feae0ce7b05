// SPDX-License-Identifier: MIT
#include "game/tutorial/SkillHintData.hpp"

#include <array>
#include <optional>
#include <utility>

#include "engine/Json.hpp"
#include "engine/Resources.hpp"
#include "game/language/Catalogue.hpp"

namespace epochs {

namespace {

namespace json = engine::json;

// Turns the parsed hint file and the current language's texts into the table of which panel each
// skill opens, with the titles and texts to show. A first pass takes the entries one by one and a
// second checks the links between skills, since an entry may point to a later one. The loader
// keeps each language's result together with its problems.
const std::string* TextMember(const json::Value& object, const char* key) {
    const json::Value* member = json::Find(object, key);
    return member != nullptr && member->is_string() ? member->get_ptr<const std::string*>() : nullptr;
}

}  // namespace

SkillHintData ReadSkillHintData(const engine::json::Value& root, std::vector<std::string>& problems) {
    SkillHintData data;
    if (!root.is_object()) {
        problems.emplace_back("SkillHints: cannot be read: not an object");
        return data;
    }
    if (const json::Value* delay = json::Find(root, "closeDelay"); delay != nullptr && delay->is_number())
        data.closeDelay = delay->get<float>();
    const Catalogue& texts = Catalogue::Current();
    data.close = texts.Find("hint.close").value_or(data.close);
    const json::Value* hints = json::Find(root, "hints");
    if (hints == nullptr || !hints->is_array()) {
        problems.push_back("SkillHints: \"hints\" must be a list");
        return data;
    }
    for (const json::Value& entry : *hints) {
        const std::string* skill = TextMember(entry, "skill");
        const auto name = skill != nullptr ? SkillNameFromString(*skill) : std::nullopt;
        if (!name) {
            problems.emplace_back("SkillHints: every hint needs a known skill");
            continue;
        }
        auto& panel = data.panelOf[static_cast<std::size_t>(*name)];
        // Only an accepted entry fills the slot. One left out for want of texts leaves it empty,
        // so a later entry for the same skill can still fill it.
        if (panel) {
            problems.push_back("SkillHints: a second hint for " + *skill + " left out");
            continue;
        }
        if (const json::Value* shows = json::Find(entry, "shows")) {
            const auto other =
                shows->is_string() ? SkillNameFromString(shows->get<std::string>()) : std::nullopt;
            if (other && *other != *name) {
                // Taken before it is known whether the other skill has a panel; the pass after
                // this loop decides that.
                panel = *other;
            } else {
                problems.push_back("SkillHints: " + *skill + " \"shows\" names no other skill");
            }
            continue;
        }
        const auto title = texts.Find("hint." + *skill + ".title");
        const auto text = texts.Find("hint." + *skill);
        if (!title || !text) {
            problems.push_back("SkillHints: the " + *skill + " hint needs a title and a text in the texts");
            continue;
        }
        panel = *name;
        data.hints.push_back({*name, *title, *text});
    }
    // A skill with its own panel points at itself, so it passes. The seed showing the spear passes
    // because the spear's slot holds the spear. If A shows B and B shows C, B's slot does not hold
    // B, so A loses its hint: only one step is followed.
    for (int s = 0; s < kSkillNameCount; ++s) {
        const std::string name(ToString(static_cast<SkillName>(s)));
        auto& panel = data.panelOf[static_cast<std::size_t>(s)];
        if (!panel) {
            problems.push_back("SkillHints: no hint for " + name);
        } else if (data.PanelOf(*panel) != panel) {
            problems.push_back("SkillHints: " + name + " shows " + std::string(ToString(*panel)) +
                               ", which has no panel of its own");
            panel.reset();
        }
    }
    return data;
}

const SkillHintData& LoadSkillHintData(std::vector<std::string>& problems) {
    // Read once for each language, the first time a hint of it is needed.
    static std::array<std::optional<std::pair<SkillHintData, std::vector<std::string>>>, kLanguages.size()>
        read;
    auto& slot = read[static_cast<std::size_t>(Catalogue::Current().language())];
    if (!slot) {
        std::vector<std::string> found;
        std::string error;
        const auto root = engine::LoadResourceJson("SkillHints", &error);
        SkillHintData data;
        if (root) {
            data = ReadSkillHintData(*root, found);
        } else {
            found.push_back("SkillHints: cannot be read: " + error);
        }
        // A failed read is kept too, so the file is not tried again for this language.
        slot.emplace(std::move(data), std::move(found));
    }
    // Every call appends the stored problems, not just the call that did the reading.
    problems.insert(problems.end(), slot->second.begin(), slot->second.end());
    return slot->first;
}

}  // namespace epochs
