// SPDX-License-Identifier: MIT
#include "game/presentation/PlayerSettings.hpp"

#include "engine/DataFolder.hpp"
#include "engine/Json.hpp"

namespace epochs {

namespace {

// The file is a handful of flags; anything much larger is not one of ours.
constexpr std::size_t kLargestFile = 64 * 1024;

constexpr std::string_view kColorBlind = "colorBlind";
constexpr std::string_view kLargeText = "largeText";
constexpr std::string_view kReducedMotion = "reducedMotion";
constexpr std::string_view kLanguage = "language";

// A key added to Parse and ToJson must be added here as well. Otherwise Parse would also put it in
// unknown, and ToJson, which copies unknown last, would write the old value over the new one.
bool Known(std::string_view key) {
    return key == kColorBlind || key == kLargeText || key == kReducedMotion || key == kLanguage;
}

}  // namespace

PlayerSettings& PlayerSettings::Current() {
    static PlayerSettings current;
    return current;
}

// This always returns usable settings: each member is judged by itself, so one wrong value costs
// only that member its default.
PlayerSettings PlayerSettings::Parse(std::string_view text, std::vector<std::string>& problems) {
    PlayerSettings settings;
    std::string error;
    const auto root = engine::json::Parse(text, &error);
    if (!root || !root->is_object()) {
        // The error is empty when the text is valid JSON of another kind, such as a list; the
        // message then says so.
        problems.push_back("settings: " + std::string(kFileName) + " is no JSON object (" +
                           (error.empty() ? std::string("another kind of value") : error) +
                           "); the defaults stand");
        return settings;
    }
    // A missing key is no problem and is passed over silently. The value goes through a setter
    // because reducedMotion is an optional and the others are plain flags.
    const auto flag = [&](std::string_view key, auto&& set) {
        const engine::json::Value* v = engine::json::Find(*root, key);
        if (v == nullptr) return;
        if (v->is_boolean()) {
            set(v->get<bool>());
        } else {
            problems.push_back("settings: \"" + std::string(key) +
                               "\" is not true or false; the default stands");
        }
    };
    flag(kColorBlind, [&](bool on) { settings.colorBlind = on; });
    flag(kLargeText, [&](bool on) { settings.largeText = on; });
    flag(kReducedMotion, [&](bool on) { settings.reducedMotion = on; });
    if (const engine::json::Value* v = engine::json::Find(*root, kLanguage)) {
        if (v->is_string()) {
            settings.language = v->get<std::string>();
        } else {
            problems.push_back("settings: \"language\" is not a text; the system's language stands");
        }
    }
    engine::json::Value rest = engine::json::Value::object();
    for (const auto& [key, value] : root->items()) {
        if (!Known(key)) rest[key] = value;
    }
    if (!rest.empty()) settings.unknown = engine::json::Write(rest);
    return settings;
}

std::string PlayerSettings::ToJson() const {
    engine::json::Value out = engine::json::Value::object();
    out[std::string(kColorBlind)] = colorBlind;
    out[std::string(kLargeText)] = largeText;
    // An unset choice is left out, so that after the next Load it still follows the system;
    // writing false would turn it into a choice of the player's.
    if (reducedMotion) out[std::string(kReducedMotion)] = *reducedMotion;
    if (!language.empty()) out[std::string(kLanguage)] = language;
    if (!unknown.empty()) {
        if (const auto rest = engine::json::Parse(unknown); rest && rest->is_object()) {
            for (const auto& [key, value] : rest->items()) out[key] = value;
        }
    }
    return engine::json::Write(out);
}

void PlayerSettings::Load(const engine::DataFolder* folder, std::vector<std::string>& problems) {
    PlayerSettings& current = Current();
    // Resetting first keeps values from an earlier Load from surviving when the file is missing or
    // cannot be read.
    current = PlayerSettings{};
    if (folder == nullptr || !folder->Exists(kFileName)) return;
    std::string error;
    const auto text = folder->Read(kFileName, &error, kLargestFile);
    if (!text) {
        problems.push_back("settings: " + error + "; the defaults stand");
        return;
    }
    current = Parse(*text, problems);
}

bool PlayerSettings::Save(const engine::DataFolder* folder, std::string* error) {
    // Having nowhere to write counts as success, so callers report no error on every change.
    if (folder == nullptr) return true;
    return folder->Write(kFileName, Current().ToJson(), error);
}

}  // namespace epochs
