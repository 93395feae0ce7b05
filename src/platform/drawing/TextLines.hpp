// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Drawing.hpp"

namespace epochs::render {

// A stretch of one line in one colour, `x` pixels from the line's start.
struct TextPiece {
    std::string text;
    engine::Color color;
    float x = 0.0f;
    int width = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
};

// Lays a text with colour tags into lines: broken at newlines and, when wrapping, before a word that
// would overflow `maxWidth`; neighbouring words of one colour join into one piece (so kerning holds
// within it), and a line's trailing spaces are dropped. `widthOf` measures a string in the font.
std::vector<TextLine> BreakLines(std::string_view text, engine::Color base, bool wrap, float maxWidth,
                                 const std::function<int(const std::string&)>& widthOf);

// The letters' size at which a text `width` pixels wide at `em` fits `boxWidth`, never under 4 pixels:
// each pass scales the letters by the overshoot, and since a glyph's rounding can leave a pixel over,
// a few passes settle it. `widthAt` measures the text at a size.
template <typename WidthAt>
int FittedEm(int em, float boxWidth, int width, WidthAt&& widthAt) {
    constexpr int kSmallestEm = 4;
    const int limit = static_cast<int>(std::lround(boxWidth));
    for (int pass = 0; pass < 4 && width > limit && em > kSmallestEm; ++pass) {
        const float ratio = boxWidth / static_cast<float>(width);
        em = std::max(kSmallestEm,
                      std::min(em - 1, static_cast<int>(std::floor(static_cast<float>(em) * ratio))));
        width = widthAt(em);
    }
    return em;
}

}  // namespace epochs::render
