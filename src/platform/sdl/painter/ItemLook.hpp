// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <cstring>
#include <optional>
#include <string>

#include "engine/Drawing.hpp"
#include "platform/drawing/DrawList.hpp"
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

// What a look is made from, besides the view and the text settings that hold for the whole frame: the
// sprite's figures, its texts and where its object stands. Compared bit for bit, so that an equal copy
// always makes the very same look (a changed -0 or a NaN only makes it again).
class LookSource {
  public:
    // Whether `item` would make the look this was taken from.
    bool Matches(const drawing::DrawItem& item) const {
        const Figures now = FiguresOf(item);
        return std::memcmp(&now, &figures_, sizeof now) == 0 && item.sprite->icon == icon_ &&
               item.sprite->text == text_;
    }
    // Keeps the strings' room, so that taking a changed sprite allocates nothing once it has grown.
    void Take(const drawing::DrawItem& item) {
        figures_ = FiguresOf(item);
        icon_.assign(item.sprite->icon);
        text_.assign(item.sprite->text);
    }

  private:
    // Every member four bytes wide or four booleans in a row: no padding, whose bytes are not copied.
    struct Figures {
        engine::Vec3 position;
        engine::Vec3 scale;
        engine::Vec3 size;
        engine::Sprite::Shape shape;
        engine::Color color;
        engine::Color textColor;
        engine::Color outline;
        engine::Color iconTint;
        float fill;
        float cornerRadius;
        float outlineWidth;
        float iconSize;
        float textSize;
        engine::Sprite::Align textAlign;
        bool boldText;
        bool wrapText;
        bool fitText;
        bool screenSpace;
    };
    static_assert(sizeof(Figures) == 21 * 4, "a gap in the figures would be compared unset");
    static Figures FiguresOf(const drawing::DrawItem& item) {
        const engine::Sprite& s = *item.sprite;
        return {item.position, item.scale,  s.size,     s.shape,        s.color,        s.textColor,
                s.outline,     s.iconTint,  s.fill,     s.cornerRadius, s.outlineWidth, s.iconSize,
                s.textSize,    s.textAlign, s.boldText, s.wrapText,     s.fitText,      s.screenSpace};
    }

    Figures figures_{};
    std::string icon_;
    std::string text_;
};

}  // namespace epochs::sdl
