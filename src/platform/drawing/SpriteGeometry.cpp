// SPDX-License-Identifier: MIT
#include "platform/drawing/SpriteGeometry.hpp"

#include <algorithm>
#include <cmath>

#include "game/presentation/PlayerSettings.hpp"
#include "platform/drawing/Rounding.hpp"

namespace epochs::drawing {

// Converts a sprite's measures to output pixels through the view and decides whether its text must
// shrink to its box. Scales and sizes are taken without their sign, so a flipped sprite still gets
// a box of positive size round the same centre.
SpriteGeometry MeasureSprite(const DrawItem& item, const View& view) {
    const engine::Sprite& sprite = *item.sprite;
    const PixelPoint centre = view.ToScreen(item.position);
    const float sx = std::abs(item.scale.x);
    const float sy = std::abs(item.scale.y);
    const float w = std::abs(sprite.size.x) * sx * view.scale;
    const float h = std::abs(sprite.size.y) * sy * view.scale;
    // A single factor keeps corners round and outlines even under uneven scaling: scales 2 and 1
    // at 100 pixels per unit give 100.
    const float unit = std::min(sx, sy) * view.scale;  // pixels per world unit along the shorter axis
    SpriteGeometry g;
    g.centre = centre;
    g.box = {centre.x - w * 0.5f, centre.y - h * 0.5f, w, h};
    g.radius = sprite.cornerRadius * unit;
    g.frame = sprite.outlineWidth * unit;
    g.iconSide = RoundToInt(std::min(w, h) * sprite.iconSize);
    g.em = RoundToInt(sprite.textSize * sy * view.scale * PlayerSettings::Current().TextScale());
    // The sprite's own scale and the player's text scale are left out, so this floor depends on
    // the view alone.
    g.smallestEm = RoundToInt(kSmallestTextSize * view.scale);
    return g;
}

bool FitsItsBox(const engine::Sprite& sprite) {
    return sprite.fitText || (PlayerSettings::Current().largeText && !sprite.wrapText);
}

}  // namespace epochs::drawing
