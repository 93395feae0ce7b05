// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

#include "platform/drawing/Icons.hpp"
#include "platform/sdl/painter/ShapeDrawing.hpp"
#include "platform/sdl/painter/TextPainter.hpp"

namespace epochs::sdl {

// One sprite as it comes out on screen, in whole pixels: two equal looks draw the same pixels. What a
// look remembers only to be made faster (`iconShapes`, the text's request) takes no part in comparing looks.
struct ItemLook {
    std::optional<ShapeLook> shape;
    std::string icon;                           // empty for none
    const drawing::Icon* iconShapes = nullptr;  // the picture `icon` names, found once rather than each frame
    SDL_Rect iconRect{};
    engine::Color iconTint;
    // Kept, with its string's room, while the sprite shows no text: refilled looks trade sprites, and a
    // string made anew each time would be an allocation a frame.
    TextLook text;
    bool showsText = false;
    SDL_Rect bounds{};  // every pixel the sprite may touch
    // What `text` was laid out from and the pixels it covers, so that the same request is not measured
    // again; textCovered is empty when nothing is remembered.
    int textAskedEm = 0;
    bool textAskedWrap = false;
    bool textFitted = false;
    SDL_Rect textCovered{};

    friend bool operator==(const ItemLook& a, const ItemLook& b) {
        return a.shape == b.shape && a.icon == b.icon && SDL_RectEquals(&a.iconRect, &b.iconRect) &&
               a.iconTint == b.iconTint && a.showsText == b.showsText && (!a.showsText || a.text == b.text) &&
               SDL_RectEquals(&a.bounds, &b.bounds);
    }
};

}  // namespace epochs::sdl
