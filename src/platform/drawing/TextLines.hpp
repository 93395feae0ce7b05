// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Drawing.hpp"

namespace epochs::drawing {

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

// The letters' size at which a text `width` pixels wide at `em` fits `boxWidth`, never under
// `smallestEm` (the smallest letters a player can read; a text asked smaller keeps its size) nor 4
// pixels: each pass scales the letters by the overshoot, and since a glyph's rounding can leave a pixel
// over, a few passes settle it. `widthAt` measures the text at a size. A text still too wide at the
// smallest size is for its painter to break into lines where its box is tall enough for them, and
// where it is not (a counter's figure far past any real game's) to shrink further, `smallestEm` 0.
template <typename WidthAt>
int FittedEm(int em, float boxWidth, int width, int smallestEm, WidthAt&& widthAt) {
    const int floor = std::max(4, std::min(em, smallestEm));
    const int limit = static_cast<int>(std::lround(boxWidth));
    for (int pass = 0; pass < 4 && width > limit && em > floor; ++pass) {
        const float ratio = boxWidth / static_cast<float>(width);
        em = std::max(floor, std::min(em - 1, static_cast<int>(std::floor(static_cast<float>(em) * ratio))));
        width = widthAt(em);
    }
    return em;
}

// Whether `pixels` of text overrun `boxSide` pixels of its box, across or down.
inline bool Overruns(int pixels, float boxSide) {
    return pixels > static_cast<int>(std::lround(boxSide));
}

}  // namespace epochs::drawing
