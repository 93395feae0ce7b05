// SPDX-License-Identifier: MIT
#include "platform/drawing/IconPainter.hpp"

#include <algorithm>

namespace epochs::drawing {

namespace {

// Paints an icon by scaling its unit square to the canvas and drawing its parts in list order,
// each in its own colour multiplied by the tint. Channels multiply as fractions of 255, rounded to
// nearest, so 255 leaves the other factor unchanged.
std::uint8_t Times(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

// Alpha is multiplied too, so a half transparent tint fades the whole icon.
engine::Color Tinted(engine::Color c, engine::Color tint) {
    return {Times(c.r, tint.r), Times(c.g, tint.g), Times(c.b, tint.b), Times(c.a, tint.a)};
}

}  // namespace

void PaintIcon(Canvas& canvas, const Icon& icon, engine::Color tint) {
    // The shorter side sets the scale, so the picture keeps its proportions: on a 200 by 100
    // canvas the side is 100 and (0.5, 0.5) lands on pixel (150, 0).
    const float side = static_cast<float>(std::min(canvas.width(), canvas.height()));
    const PixelPoint centre{static_cast<float>(canvas.width()) * 0.5f,
                            static_cast<float>(canvas.height()) * 0.5f};
    // The picture's square has y up; the canvas has y down.
    const auto place = [&](Point2 p) { return PixelPoint{centre.x + p.x * side, centre.y - p.y * side}; };
    for (const IconPart& part : icon) {
        const engine::Color color = Tinted(part.color, tint);
        switch (part.kind) {
            case IconPart::Kind::Polygon: {
                std::vector<PixelPoint> points;
                points.reserve(part.points.size());
                for (const Point2& p : part.points) points.push_back(place(p));
                canvas.Polygon(points, color);
                break;
            }
            case IconPart::Kind::Ellipse:
                // Flipping y reverses the sense of rotation, hence the negated angle.
                canvas.Ellipse(place(part.points[0]), part.rx * side, part.ry * side, -part.angle, color);
                break;
            case IconPart::Kind::Capsule:
                canvas.Capsule(place(part.points[0]), place(part.points[1]), part.width * side, color);
                break;
            case IconPart::Kind::Arc:
                canvas.Arc(place(part.points[0]), part.rx * side, part.width * side, part.from, part.to,
                           color);
                break;
        }
    }
}

}  // namespace epochs::drawing
