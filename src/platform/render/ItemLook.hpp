#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/render/Icons.hpp"
#include "platform/render/ShapeDrawing.hpp"
#include "platform/render/TextPainter.hpp"

namespace epochs::render {

// One sprite as it comes out on screen, in whole pixels: two equal looks draw the same pixels. What a
// look remembers only to be made faster (`iconShapes`) takes no part in comparing looks.
struct ItemLook {
    std::optional<ShapeLook> shape;
    std::string icon;                  // empty for none
    const Icon* iconShapes = nullptr;  // the picture `icon` names, found once rather than each frame
    SDL_Rect iconRect{};
    engine::Color iconTint;
    std::optional<TextLook> text;
    SDL_Rect bounds{};  // every pixel the sprite may touch

    friend bool operator==(const ItemLook& a, const ItemLook& b) {
        return a.shape == b.shape && a.icon == b.icon && SDL_RectEquals(&a.iconRect, &b.iconRect) &&
               a.iconTint == b.iconTint && a.text == b.text && SDL_RectEquals(&a.bounds, &b.bounds);
    }
};

}  // namespace epochs::render
