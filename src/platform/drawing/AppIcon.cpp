// SPDX-License-Identifier: MIT
#include "platform/drawing/AppIcon.hpp"

#include "engine/Drawing.hpp"
#include "game/scene/StartScreen.hpp"
#include "game/scene/UiPieces.hpp"
#include "platform/drawing/IconPainter.hpp"
#include "platform/drawing/Icons.hpp"

namespace epochs::drawing {

namespace {

// The medal's diameter as a share of the icon's side. A maskable icon's platform may cut it down to
// the circle of 80 % of its side, so its medal stays within that with room to spare.
float MedalShare(AppIconShape shape) {
    switch (shape) {
        case AppIconShape::Rounded:
            return 0.78f;
        case AppIconShape::Maskable:
            return 0.6f;
        case AppIconShape::Touch:
            return 0.74f;
    }
    return 0.6f;
}

// The same picture drawn `share` times as large about its centre.
Icon Scaled(const Icon& icon, float share) {
    Icon scaled = icon;
    for (IconPart& part : scaled) {
        for (Point2& p : part.points) p = {p.x * share, p.y * share};
        part.rx *= share;
        part.ry *= share;
        part.width *= share;
    }
    return scaled;
}

}  // namespace

Canvas PaintAppIcon(int side, AppIconShape shape) {
    Canvas canvas(side, side);
    const float s = static_cast<float>(canvas.width());
    const engine::Color background = engine::Camera().backgroundColor;
    canvas.RoundedRect({0.0f, 0.0f, s, s}, shape == AppIconShape::Rounded ? s * 0.2f : 0.0f, background);
    const float medal = MedalShare(shape);
    const float radius = s * medal * 0.5f;
    const PixelPoint centre{s * 0.5f, s * 0.5f};
    canvas.Ellipse(centre, radius, radius, 0.0f, kAppMedal.color);
    canvas.Ellipse(centre, radius, radius, 0.0f, ui::kPanelRim, s * medal * (kMedalRim / kMedalSide));
    if (const Icon* picture = FindIcon(kAppMedal.icon)) {
        PaintIcon(canvas, Scaled(*picture, medal * kMedalPicture), {255, 255, 255, 255});
    }
    return canvas;
}

}  // namespace epochs::drawing
