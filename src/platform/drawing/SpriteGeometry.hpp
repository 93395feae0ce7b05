// SPDX-License-Identifier: MIT
#pragma once

#include "platform/drawing/DrawList.hpp"
#include "platform/drawing/View.hpp"

namespace epochs::drawing {

// The smallest letters a text is shrunk to, in world units: 12 CSS pixels on a phone 360 CSS pixels
// wide, the narrowest the game is laid out for (its 5.4 units across at 66.7 CSS pixels each). A text
// that does not fit its box at this size breaks into lines instead.
inline constexpr float kSmallestTextSize = 0.18f;

// Where a sprite comes out in output pixels, before snapping to whole pixels: every backend that draws
// a frame description places its sprites by this.
struct SpriteGeometry {
    PixelPoint centre;
    PixelRect box;        // the shape's box
    float radius = 0.0f;  // corner radius
    float frame = 0.0f;   // outline width
    int iconSide = 0;     // the picture's side
    int em = 0;           // the letters' size
    int smallestEm = 0;   // the smallest size its letters may be shrunk to
};

// `view` is the world's view, or the fixed frame's for a screen-space sprite.
SpriteGeometry MeasureSprite(const DrawItem& item, const View& view);

// Whether a sprite's text shrinks to its box's width: when it asks to, and every line of text while
// the player's larger text is on, so that the larger letters never run out of their box.
bool FitsItsBox(const engine::Sprite& sprite);

}  // namespace epochs::drawing
