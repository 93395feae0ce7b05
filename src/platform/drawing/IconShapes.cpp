// SPDX-License-Identifier: MIT
#include "platform/drawing/IconShapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace epochs::drawing::shapes {

namespace {

// Builds the parts that pictures are assembled from, each builder setting the fields its kind of
// part needs and leaving the others at their defaults. Boxes and half ovals become outlines of
// points, while ellipses, strokes and arcs stay as measurements. The functions that mirror, place
// or clip take their part or picture by value and hand back the changed copy, so one shape can
// serve several times. Angles are given in degrees and become radians only for the sine and
// cosine.
constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr int kCornerSteps = 5;

// One Sutherland–Hodgman pass: keeps the side of the line where `inside` holds.
template <typename Inside, typename Cross>
std::vector<Point2> ClipPass(const std::vector<Point2>& points, Inside inside, Cross cross) {
    std::vector<Point2> out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point2 a = points[i];
        // The remainder pairs the last point with the first, which closes the outline. An empty
        // list never enters the loop, so nothing is divided by zero.
        const Point2 b = points[(i + 1) % points.size()];
        const bool ina = inside(a);
        const bool inb = inside(b);
        if (ina) out.push_back(a);
        // A crossing is asked for only when the two ends lie on different sides, which keeps the
        // divisor in AtX and AtY from being zero.
        if (ina != inb) out.push_back(cross(a, b));
    }
    return out;
}

// The edge must not be vertical. From (0, 0) to (4, 2), x = 1 lies a quarter of the way along and
// gives y = 0.5.
Point2 AtX(Point2 a, Point2 b, float x) {
    return {x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)};
}
Point2 AtY(Point2 a, Point2 b, float y) {
    return {a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y};
}

}  // namespace

IconPart Poly(engine::Color color, std::initializer_list<Point2> points) {
    IconPart part;
    part.kind = IconPart::Kind::Polygon;
    part.color = color;
    part.points = points;
    return part;
}

IconPart Circle(engine::Color color, float cx, float cy, float r) {
    return Oval(color, cx, cy, r, r);
}

IconPart Oval(engine::Color color, float cx, float cy, float rx, float ry, float angle) {
    IconPart part;
    part.kind = IconPart::Kind::Ellipse;
    part.color = color;
    part.points = {{cx, cy}};
    part.rx = rx;
    part.ry = ry;
    part.angle = angle;
    return part;
}

IconPart Box(engine::Color color, float cx, float cy, float w, float h, float r) {
    IconPart part;
    part.kind = IconPart::Kind::Polygon;
    part.color = color;
    const float hw = w * 0.5f;
    const float hh = h * 0.5f;
    // A radius above half the shorter side would make the corner centres pass each other. A box
    // 0.4 by 0.2 with r = 0.15 gets 0.1, which makes its short sides half circles.
    r = std::min({r, hw, hh});
    if (r <= 0.0f) {
        part.points = {{cx - hw, cy - hh}, {cx + hw, cy - hh}, {cx + hw, cy + hh}, {cx - hw, cy + hh}};
        return part;
    }
    // The centres run lower right, upper right, upper left, lower left, to match the starting
    // angles -90, 0, 90 and 180. Another order would make the outline cross itself.
    const Point2 corners[4] = {{cx + hw - r, cy - hh + r},
                               {cx + hw - r, cy + hh - r},
                               {cx - hw + r, cy + hh - r},
                               {cx - hw + r, cy - hh + r}};
    for (int c = 0; c < 4; ++c) {
        const float start = -90.0f + 90.0f * static_cast<float>(c);
        // Both ends of the quarter turn are included, so each corner adds six points, and the
        // straight sides are the joins between corners.
        for (int s = 0; s <= kCornerSteps; ++s) {
            const float a = (start + 90.0f * static_cast<float>(s) / kCornerSteps) * kDegrees;
            part.points.push_back({corners[c].x + r * std::cos(a), corners[c].y + r * std::sin(a)});
        }
    }
    return part;
}

IconPart TurnedBox(engine::Color color, float cx, float cy, float w, float h, float angle) {
    // The box is built round the origin so that the turn is about its own centre; only then is it
    // moved to (`cx`, `cy`).
    IconPart part = Box(color, 0.0f, 0.0f, w, h);
    const float c = std::cos(angle * kDegrees);
    const float s = std::sin(angle * kDegrees);
    for (Point2& p : part.points) p = {cx + p.x * c - p.y * s, cy + p.x * s + p.y * c};
    return part;
}

IconPart Line(engine::Color color, float x1, float y1, float x2, float y2, float width) {
    IconPart part;
    part.kind = IconPart::Kind::Capsule;
    part.color = color;
    part.points = {{x1, y1}, {x2, y2}};
    part.width = width;
    return part;
}

IconPart Band(engine::Color color, float cx, float cy, float radius, float width, float from, float to) {
    IconPart part;
    part.kind = IconPart::Kind::Arc;
    part.color = color;
    part.points = {{cx, cy}};
    part.rx = radius;
    part.width = width;
    part.from = from;
    part.to = to;
    return part;
}

IconPart Mirrored(IconPart part) {
    for (Point2& p : part.points) p.x = -p.x;
    part.angle = -part.angle;
    // A reflection sends an angle a to 180 - a and reverses the direction, so the two ends swap:
    // 20 to 80 becomes 100 to 160. The new start is kept aside because `part.to` is overwritten
    // first.
    const float from = 180.0f - part.to;
    part.to = 180.0f - part.from;
    part.from = from;
    return part;
}

Icon Placed(Icon icon, float dx, float dy, float scale, float angle) {
    const float c = std::cos(angle * kDegrees);
    const float s = std::sin(angle * kDegrees);
    const auto move = [&](Point2 p) {
        return Point2{dx + scale * (p.x * c - p.y * s), dy + scale * (p.x * s + p.y * c)};
    };
    for (IconPart& part : icon) {
        for (Point2& p : part.points) p = move(p);
        part.rx *= scale;
        part.ry *= scale;
        part.width *= scale;
        // Polygons and capsules are already turned by their moved points. Ellipses and arcs hold
        // their direction as angles, which must be turned as well.
        if (part.kind == IconPart::Kind::Ellipse) part.angle += angle;
        if (part.kind == IconPart::Kind::Arc) {
            part.from += angle;
            part.to += angle;
        }
    }
    return icon;
}

IconPart HalfOval(engine::Color color, float cx, float cy, float rx, float ry) {
    constexpr int kSteps = 16;
    IconPart part;
    part.kind = IconPart::Kind::Polygon;
    part.color = color;
    for (int i = 0; i <= kSteps; ++i) {
        // With y up, 180 to 360 degrees is the lower half. The flat top is the closing edge from
        // the last point back to the first.
        const float a = (180.0f + 180.0f * static_cast<float>(i) / kSteps) * kDegrees;
        part.points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return part;
}

IconPart ClippedToBox(IconPart polygon, float left, float bottom, float right, float top) {
    auto& p = polygon.points;
    // Each pass cuts what the one before it left, so the result lies within all four sides. Points
    // exactly on a side are kept.
    p = ClipPass(
        p, [&](Point2 q) { return q.x >= left; }, [&](Point2 a, Point2 b) { return AtX(a, b, left); });
    p = ClipPass(
        p, [&](Point2 q) { return q.x <= right; }, [&](Point2 a, Point2 b) { return AtX(a, b, right); });
    p = ClipPass(
        p, [&](Point2 q) { return q.y >= bottom; }, [&](Point2 a, Point2 b) { return AtY(a, b, bottom); });
    p = ClipPass(
        p, [&](Point2 q) { return q.y <= top; }, [&](Point2 a, Point2 b) { return AtY(a, b, top); });
    return polygon;
}

Icon Gear(engine::Color color, engine::Color hole, float r, int teeth) {
    Icon gear;
    for (int t = 0; t < teeth; ++t) {
        const float a = 360.0f * static_cast<float>(t) / static_cast<float>(teeth);
        const float cx = r * std::cos(a * kDegrees);
        const float cy = r * std::sin(a * kDegrees);
        // A tooth is centred on the rim with its 0.55 r side along the radius, so half of that,
        // 0.275 r, stands out beyond the disc.
        gear.push_back(TurnedBox(color, cx, cy, r * 0.55f, r * 0.5f, a));
    }
    // The disc comes after the teeth to cover their inner halves, and the hole comes last because
    // it is painted over the disc, not cut out of it.
    gear.push_back(Circle(color, 0.0f, 0.0f, r));
    gear.push_back(Circle(hole, 0.0f, 0.0f, r * 0.38f));
    return gear;
}

}  // namespace epochs::drawing::shapes
