/*
 * Turns the SkillHints resource into typed hint data, keeping the struct's defaults and collecting
 * messages where something cannot be used. Read runs on the first LoadSkillHintData call only; its
 * result and its messages stay in statics, so later calls parse nothing yet still report the same
 * problems.
 */
#include "game/tutorial/SkillHintData.hpp"

#include "engine/Json.hpp"
#include "engine/Resources.hpp"

namespace epochs {

namespace {

namespace json = engine::json;

// Null stands for both a missing key and a value that is not a string. The pointer refers into the
// JSON tree and is valid only while that tree lives.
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
    // A missing or non-numeric delay keeps the default of 1.5 and is not reported.
    if (const json::Value* delay = json::Find(*root, "closeDelay"); delay != nullptr && delay->is_number())
        data.closeDelay = delay->get<float>();
    if (const std::string* close = TextMember(*root, "close")) data.close = *close;
    const json::Value* hints = json::Find(*root, "hints");
    if (hints == nullptr || !hints->is_array()) {
        problems.push_back("SkillHints: \"hints\" must be a list");
        return data;
    }
    for (const json::Value& entry : *hints) {
        const std::string* skill = TextMember(entry, "skill");
        const std::string* title = TextMember(entry, "title");
        const std::string* text = TextMember(entry, "text");
        const auto name = skill != nullptr ? SkillNameFromString(*skill) : std::nullopt;
        if (!name || title == nullptr || text == nullptr) {
            problems.push_back("SkillHints: every hint needs a known skill, a title and a text");
            continue;
        }
        data.hints.push_back({*name, *title, *text});
    }
    return data;
}

}  // namespace

const SkillHintData& LoadSkillHintData(std::vector<std::string>& problems) {
    // Must come before data, whose initialiser fills it.
    static std::vector<std::string> found;
    static const SkillHintData data = Read(found);
    problems.insert(problems.end(), found.begin(), found.end());
    return data;
}

}  // namespace epochs
