// SPDX-License-Identifier: MIT
#include "game/services/ServiceSettings.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>

#include "engine/DataFolder.hpp"
#include "engine/Json.hpp"

namespace epochs {

namespace {

// Two short settings; a larger file is not one a person wrote for them, and is never read whole.
constexpr std::size_t kMostSettingsBytes = 64 * 1024;

engine::json::Limits SettingsLimits() {
    engine::json::Limits limits;
    limits.maxBytes = kMostSettingsBytes;
    limits.maxDepth = 8;
    limits.maxElements = 1000;
    return limits;
}

// Describes one secret for Pick: its environment variable, its JSON member, its check, and the
// wording of the expected form used in problem lines.
struct Setting {
    const char* variable;
    const char* member;
    bool (*valid)(std::string_view);
    const char* form;
};

const Setting kToken{ServiceSettings::kTokenVariable, "attributionAppToken", &ServiceSettings::IsToken,
                     "12 lower-case letters and digits"};
const Setting kKey{ServiceSettings::kKeyVariable, "adSdkKey", &ServiceSettings::IsKey,
                   "86 letters, digits and underscores"};

// A malformed variable with a valid file member adds one problem and returns the member; if both
// are malformed, it adds two and returns nothing.
std::optional<std::string> Pick(const Setting& setting, const char* fromEnvironment,
                                const engine::json::Value* file, std::vector<std::string>& problems) {
    // An empty variable counts as unset and is not reported.
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        if (setting.valid(fromEnvironment)) return std::string(fromEnvironment);
        problems.push_back(std::string("services: $") + setting.variable + " is not " + setting.form +
                           "; it is not used");
    }
    const engine::json::Value* value = file != nullptr ? engine::json::Find(*file, setting.member) : nullptr;
    if (value == nullptr) return std::nullopt;
    // The type is checked first, so a number or other non-string member is reported instead of
    // being read as text.
    if (value->is_string() && setting.valid(value->get<std::string>())) return value->get<std::string>();
    problems.push_back(std::string("services: ") + setting.member + " in " +
                       std::string(ServiceSettings::kFileName) + " is not " + setting.form +
                       "; it is not used");
    return std::nullopt;
}

}  // namespace

bool ServiceSettings::IsToken(std::string_view text) {
    return text.size() == kTokenLength && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
           });
}

bool ServiceSettings::IsKey(std::string_view text) {
    return text.size() == kKeyLength && std::all_of(text.begin(), text.end(), [](char c) {
               // The cast matters because isalnum is undefined for negative values, which a plain
               // char can hold.
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
           });
}

std::string ServiceSettings::PlaceholderToken() {
    return std::string(kTokenLength, '0');
}

std::string ServiceSettings::PlaceholderKey() {
    return std::string(kKeyLength, '0');
}

ServiceSettings ServiceSettings::Load(const engine::DataFolder* folder, const Environment& environment,
                                      std::vector<std::string>& problems) {
    std::optional<engine::json::Value> file;
    if (folder != nullptr && folder->Holds(kFileName)) {
        std::string error;
        if (const auto text = folder->Read(kFileName, &error, kMostSettingsBytes)) {
            file = engine::json::Parse(*text, &error, SettingsLimits());
            if (!file || !file->is_object()) {
                problems.push_back("services: " + std::string(kFileName) +
                                   " is not a JSON object; it is not used");
                file.reset();
            }
        } else {
            problems.push_back("services: " + error);
        }
    }
    const engine::json::Value* members = file ? &*file : nullptr;
    ServiceSettings settings;
    settings.appToken =
        Pick(kToken, environment(kToken.variable), members, problems).value_or(PlaceholderToken());
    settings.sdkKey = Pick(kKey, environment(kKey.variable), members, problems).value_or(PlaceholderKey());
    return settings;
}

ServiceSettings ServiceSettings::Load(const engine::DataFolder* folder, std::vector<std::string>& problems) {
    // getenv returns null for an unset variable, which Pick accepts.
    return Load(
        folder, [](const char* name) { return std::getenv(name); }, problems);
}

}  // namespace epochs
