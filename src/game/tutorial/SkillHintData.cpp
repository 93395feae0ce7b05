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

const std::string* TextMember(const json::Value& object, const char* key) {
    const json::Value* member = json::Find(object, key);
    return member != nullptr && member->is_string() ? member->get_ptr<const std::string*>() : nullptr;
}

SkillHintData Read(std::vector<std::string>& problems) {
    SkillHintData data;
    std::string error;
    const auto root = engine::LoadResourceJson("SkillHints", &error);
    if (!root || !root->is_object()) {
        problems.push_back("SkillHints: cannot be read: " + error);
        return data;
    }
    if (const json::Value* delay = json::Find(*root, "closeDelay"); delay != nullptr && delay->is_number())
        data.closeDelay = delay->get<float>();
    const Catalogue& texts = Catalogue::Current();
    data.close = texts.Find("hint.close").value_or(data.close);
    const json::Value* hints = json::Find(*root, "hints");
    if (hints == nullptr || !hints->is_array()) {
        problems.push_back("SkillHints: \"hints\" must be a list");
        return data;
    }
    for (const json::Value& entry : *hints) {
        const std::string* skill = TextMember(entry, "skill");
        const auto name = skill != nullptr ? SkillNameFromString(*skill) : std::nullopt;
        const auto title = name ? texts.Find("hint." + *skill + ".title") : std::nullopt;
        const auto text = name ? texts.Find("hint." + *skill) : std::nullopt;
        if (!name || !title || !text) {
            problems.push_back(
                "SkillHints: every hint needs a known skill, and a title and a text in the texts");
            continue;
        }
        data.hints.push_back({*name, *title, *text});
    }
    return data;
}

}  // namespace

const SkillHintData& LoadSkillHintData(std::vector<std::string>& problems) {
    // Read once for each language, the first time a hint of it is needed.
    static std::array<std::optional<std::pair<SkillHintData, std::vector<std::string>>>, kLanguages.size()>
        read;
    auto& slot = read[static_cast<std::size_t>(Catalogue::Current().language())];
    if (!slot) {
        std::vector<std::string> found;
        SkillHintData data = Read(found);
        slot.emplace(std::move(data), std::move(found));
    }
    problems.insert(problems.end(), slot->second.begin(), slot->second.end());
    return slot->first;
}

}  // namespace epochs
