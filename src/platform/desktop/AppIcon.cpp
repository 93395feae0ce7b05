// SPDX-License-Identifier: MIT
#include "platform/desktop/AppIcon.hpp"

#include "platform/drawing/Canvas.hpp"
#include "platform/drawing/IconPainter.hpp"
#include "platform/drawing/IconShapes.hpp"

namespace epochs::desktop {

namespace {

using drawing::shapes::Box;
using drawing::shapes::Rgb;

constexpr float kCardSide = 0.36f;
constexpr float kCardOffset = 0.2f;
constexpr float kFrameWidth = 0.024f;
constexpr float kPictureScale = 0.31f;

// A card as the board shows it: its face inside a frame, its picture in the middle.
void AddCard(drawing::Icon& icon, float cx, float cy, unsigned face, unsigned frame, const char* picture) {
    icon.push_back(Box(Rgb(frame), cx, cy, kCardSide, kCardSide, 0.07f));
    const float inner = kCardSide - 2.0f * kFrameWidth;
    icon.push_back(Box(Rgb(face), cx, cy, inner, inner, 0.05f));
    if (const drawing::Icon* drawn = drawing::FindIcon(picture)) {
        const drawing::Icon placed = drawing::shapes::Placed(*drawn, cx, cy, kPictureScale);
        icon.insert(icon.end(), placed.begin(), placed.end());
    }
}

}  // namespace

drawing::Icon AppIcon() {
    // The board's own dark blue, with a little room round it as icon themes expect.
    drawing::Icon icon{Box(Rgb(0x1F2433), 0.0f, 0.0f, 0.94f, 0.94f, 0.2f),
                       Box(Rgb(0x2C3347), 0.0f, 0.0f, 0.88f, 0.88f, 0.17f)};
    AddCard(icon, -kCardOffset, kCardOffset, 0x58B947, 0x3C7E30, "food");
    AddCard(icon, kCardOffset, kCardOffset, 0xE8913A, 0x9E6327, "industry");
    AddCard(icon, -kCardOffset, -kCardOffset, 0x4A8FE7, 0x32619D, "human");
    AddCard(icon, kCardOffset, -kCardOffset, 0x7E57C2, 0xF4C542, "wonders");
    return icon;
}

std::vector<std::uint32_t> AppIconPixels(int side) {
    drawing::Canvas canvas(side, side);
    drawing::PaintIcon(canvas, AppIcon(), engine::Color{});
    return canvas.Argb();
}

}  // namespace epochs::desktop
