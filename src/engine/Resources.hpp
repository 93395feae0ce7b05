// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Json.hpp"

namespace engine {

// The text of a designer data file compiled into the binary, by its base name; empty when unknown.
std::optional<std::string_view> LoadResourceText(std::string_view name);

// The same file parsed as JSON; empty when it is missing or malformed, with the reason in `error`.
std::optional<json::Value> LoadResourceJson(std::string_view name, std::string* error = nullptr);

}  // namespace engine
