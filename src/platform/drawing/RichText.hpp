// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Drawing.hpp"

namespace epochs::drawing {

// A stretch of text in one colour; no colour means the sprite's own text colour.
struct TextRun {
    std::string text;
    std::optional<engine::Color> color;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits text at its colour tags, "<color=#RRGGBB>" or "<color=#RRGGBBAA>" up to "</color>"; tags
// nest. Anything that is not a well-formed tag is text.
std::vector<TextRun> ParseRichText(std::string_view text);

}  // namespace epochs::drawing
