// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include "engine/Drawing.hpp"
#include "platform/sdl/painter/PictureCache.hpp"

namespace epochs::sdl {

// What a sprite's shape looks like on screen, in whole pixels.
struct ShapeLook {
    engine::Sprite::Shape shape = engine::Sprite::Shape::RoundedRectangle;
    SDL_Rect rect{};
    float radius = 0.0f;  // corner radius in pixels
    float frame = 0.0f;   // outline width in pixels; 0 for none
    engine::Color color;
    engine::Color outline;
    float fill = 1.0f;
    friend bool operator==(const ShapeLook& a, const ShapeLook& b) {
        return a.shape == b.shape && SDL_RectEquals(&a.rect, &b.rect) && a.radius == b.radius &&
               a.frame == b.frame && a.color == b.color && a.outline == b.outline && a.fill == b.fill;
    }
};

// Fills a rectangle in a colour, blended by its alpha.
void FillRect(SDL_Renderer* renderer, PictureCache& pictures, const SDL_Rect& rect, engine::Color color);

// Draws a sprite's shape: rectangles as plain fills, small rounded shapes as one smoothed picture,
// large rounded rectangles from smoothed corner pictures and plain fills, so that panels of any size
// stay cheap. `clip` is the clip rectangle in force, which a partial fill narrows for a moment.
void DrawShape(SDL_Renderer* renderer, PictureCache& pictures, const ShapeLook& look, const SDL_Rect& clip);

// Where DrawShape leaves only opaque pixels of its own, whatever was under them, so that what lies
// beneath need not be drawn there; empty when no such part is known.
SDL_Rect OpaqueArea(PictureCache& pictures, const ShapeLook& look);

}  // namespace epochs::sdl
