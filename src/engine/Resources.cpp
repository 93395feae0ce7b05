// SPDX-License-Identifier: MIT
#include "engine/Resources.hpp"

namespace engine {

// Looks a built-in data file up by name and parses it, reporting a missing name apart from bad
// JSON.
std::optional<json::Value> LoadResourceJson(std::string_view name, std::string* error) {
    const auto text = LoadResourceText(name);
    if (!text) {
        if (error != nullptr) *error = "missing from the build";
        return std::nullopt;
    }
    return json::Parse(*text, error);
}

}  // namespace engine
