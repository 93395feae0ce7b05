#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The text of a designer data file compiled into the binary, by its base name; empty when unknown.
std::optional<std::string_view> LoadResourceText(std::string_view name);

}  // namespace engine
