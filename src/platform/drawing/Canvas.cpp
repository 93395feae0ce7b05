// SPDX-License-Identifier: MIT
#include "platform/drawing/Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace epochs::drawing {

namespace {

// Paints smooth-edged shapes into a buffer of float RGBA texels. Each shape method works out a box
// around itself and a function for the signed distance to its edge, then hands both to Paint,
// which turns distance into coverage and blends the colour over what is already there. Blending
// reads the texels as they stand, so the order of calls decides what lies on top, and CutRight
// fades only what was painted before it. Argb and At round the floats to bytes and leave the
// buffer unchanged.
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

float SegmentDistance(PixelPoint p, PixelPoint a, PixelPoint b) {
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    const float span = dx * dx + dy * dy;
    // Clamping t makes points past an end measure to that end: for a = (0, 0), b = (10, 0), p =
    // (13, 4), t is cut from 1.3 to 1 and the distance is 5. A segment of no length takes t = 0
    // and measures to a.
    const float t = span > 0.0f ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / span, 0.0f, 1.0f) : 0.0f;
    return Length(p.x - a.x - dx * t, p.y - a.y - dy * t);
}

// Angle of a screen direction, anticlockwise as the eye sees it, in [0, 360).
float ScreenAngle(float dx, float dy) {
    // Rows grow downwards, so dy is negated: straight up, (0, -1), gives 90; straight down gives
    // -90, moved to 270.
    float a = std::atan2(-dy, dx) / kRadians;
    if (a < 0.0f) a += 360.0f;
    return a;
}

// Measures how far `angle` lies past `from`, so a sweep may cross 360: from 350 to 380, angle 10
// gives -340, then 20, which is within 30. `to` must not be less than `from`, or nothing matches.
bool WithinTurn(float angle, float from, float to) {
    if (to - from >= 360.0f) return true;
    float offset = std::fmod(angle - from, 360.0f);
    if (offset < 0.0f) offset += 360.0f;
    return offset <= to - from;
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      texels_(static_cast<std::size_t>(width_ * height_)) {}

template <typename Distance>
void Canvas::Paint(float left, float top, float right, float bottom, engine::Color color, Distance distance) {
    if (color.a == 0) return;
    // Coverage reaches half a pixel past the edge, so the box grows by one before it is cut to the
    // canvas. A box wholly outside leaves the loops empty.
    const int x0 = std::max(0, static_cast<int>(std::floor(left - 1.0f)));
    const int y0 = std::max(0, static_cast<int>(std::floor(top - 1.0f)));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(right + 1.0f)));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(bottom + 1.0f)));
    const float alpha = static_cast<float>(color.a) / 255.0f;
    const float r = static_cast<float>(color.r) / 255.0f;
    const float g = static_cast<float>(color.g) / 255.0f;
    const float b = static_cast<float>(color.b) / 255.0f;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // A centre on the edge counts as half covered, half a pixel inside as full, half a
            // pixel outside as none.
            const float coverage = std::clamp(
                0.5f - distance(PixelPoint{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f}), 0.0f,
                1.0f);
            if (coverage <= 0.0f) continue;
            // "Over" in straight alpha.
            Texel& t = texels_[static_cast<std::size_t>(y * width_ + x)];
            const float a = alpha * coverage;
            const float out = a + t.a * (1.0f - a);
            if (out <= 0.0f) continue;
            // Colours are weighted by alpha and divided back by the new alpha, so half-transparent
            // red on an empty texel stays full red at alpha 0.5. The old t.a is needed by all
            // three channels, so it is overwritten last.
            t.r = (r * a + t.r * t.a * (1.0f - a)) / out;
            t.g = (g * a + t.g * t.a * (1.0f - a)) / out;
            t.b = (b * a + t.b * t.a * (1.0f - a)) / out;
            t.a = out;
        }
    }
}

void Canvas::Polygon(const std::vector<PixelPoint>& points, engine::Color color) {
    if (points.size() < 3) return;
    // Sums the shoelace formula, twice the signed area. Its sign tells the winding, and a value
    // near zero means an outline with no inside.
    float area = 0.0f;
    float left = std::numeric_limits<float>::max();
    float top = left;
    float right = std::numeric_limits<float>::lowest();
    float bottom = right;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PixelPoint a = points[i];
        const PixelPoint b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
        left = std::min(left, a.x);
        right = std::max(right, a.x);
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
    }
    if (std::abs(area) < 1e-6f) return;
    // Each edge as a line whose signed distance is positive outside; inside a convex shape the largest wins.
    struct Edge {
        float nx, ny, c;
    };
    std::vector<Edge> edges;
    // Turns every normal outwards whatever the winding. The square (0, 0), (4, 0), (4, 4), (0, 4)
    // sums to 32, so its first edge gets the normal (0, -1), pointing up and out.
    const float winding = area > 0.0f ? 1.0f : -1.0f;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PixelPoint a = points[i];
        const PixelPoint b = points[(i + 1) % points.size()];
        const float length = Length(b.x - a.x, b.y - a.y);
        // Repeated points give an edge without a direction, and dividing by its length would spoil
        // the normal.
        if (length < 1e-4f) continue;
        const float nx = winding * (b.y - a.y) / length;
        const float ny = -winding * (b.x - a.x) / length;
        edges.push_back({nx, ny, -(nx * a.x + ny * a.y)});
    }
    Paint(left, top, right, bottom, color, [&](PixelPoint p) {
        float d = std::numeric_limits<float>::lowest();
        for (const Edge& e : edges) d = std::max(d, e.nx * p.x + e.ny * p.y + e.c);
        return d;
    });
}

void Canvas::Ellipse(PixelPoint centre, float rx, float ry, float angle, engine::Color color, float frame) {
    if (rx <= 0.0f || ry <= 0.0f) return;
    const float c = std::cos(angle * kRadians);
    const float s = std::sin(angle * kRadians);
    const float reach = std::max(rx, ry);
    // A frame is the band round the edge of the shape shrunk by half its width.
    const float half = std::min(frame, std::min(rx, ry)) * 0.5f;
    // The frame was capped at the smaller radius, so ex and ey stay above zero for the divisions
    // below. With radii 10 and 6 and a frame of 4, half is 2 and the band centres on radii 8 and
    // 4.
    const float ex = rx - half;
    const float ey = ry - half;
    Paint(centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach, color, [&](PixelPoint p) {
        const float dx = p.x - centre.x;
        const float dy = p.y - centre.y;
        // Turns the point into the ellipse's own axes, so the rest can treat it as upright.
        const float u = dx * c + dy * s;
        const float v = -dx * s + dy * c;
        // The implicit function over its gradient: close to the true distance near the edge.
        const float f = u * u / (ex * ex) + v * v / (ey * ey) - 1.0f;
        const float gradient = 2.0f * Length(u / (ex * ex), v / (ey * ey));
        // The gradient vanishes at the centre, where the division would fail; the smaller radius
        // stands in as the depth.
        const float d = gradient > 0.0f ? f / gradient : -std::min(ex, ey);
        return half > 0.0f ? std::abs(d) - half : d;
    });
}

void Canvas::Capsule(PixelPoint a, PixelPoint b, float width, engine::Color color) {
    const float r = width * 0.5f;
    Paint(std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
          color, [&](PixelPoint p) { return SegmentDistance(p, a, b) - r; });
}

void Canvas::Arc(PixelPoint centre, float radius, float width, float from, float to, engine::Color color) {
    const float half = width * 0.5f;
    const float reach = radius + half;
    // Gives the inner and outer corner of the band's end at an angle, with the sine negated
    // because y runs down.
    const auto end = [&](float degrees) {
        const float a = degrees * kRadians;
        const PixelPoint dir{std::cos(a), -std::sin(a)};
        return std::pair{PixelPoint{centre.x + dir.x * (radius - half), centre.y + dir.y * (radius - half)},
                         PixelPoint{centre.x + dir.x * (radius + half), centre.y + dir.y * (radius + half)}};
    };
    // Plain pairs, not structured bindings: the web build's compiler cannot capture those.
    const auto start = end(from);
    const auto finish = end(to);
    Paint(centre.x - reach, centre.y - reach, centre.x + reach, centre.y + reach, color, [&](PixelPoint p) {
        const float dx = p.x - centre.x;
        const float dy = p.y - centre.y;
        if (WithinTurn(ScreenAngle(dx, dy), from, to)) return std::abs(Length(dx, dy) - radius) - half;
        // Beyond the ends: the band stops square.
        return std::min(SegmentDistance(p, start.first, start.second),
                        SegmentDistance(p, finish.first, finish.second));
    });
}

void Canvas::RoundedRect(PixelRect rect, float radius, engine::Color color, float frame) {
    const float half = std::min(frame, std::min(rect.w, rect.h) * 0.5f) * 0.5f;
    const float hw = rect.w * 0.5f - half;
    const float hh = rect.h * 0.5f - half;
    // The curve followed is the middle of the frame, so its corner radius is smaller by half the
    // band. The upper limit turns an oversized radius into fully round ends.
    radius = std::clamp(radius - half, 0.0f, std::min(hw, hh));
    const PixelPoint centre{rect.x + rect.w * 0.5f, rect.y + rect.h * 0.5f};
    Paint(rect.x, rect.y, rect.x + rect.w, rect.y + rect.h, color, [&](PixelPoint p) {
        const float qx = std::abs(p.x - centre.x) - hw + radius;
        const float qy = std::abs(p.y - centre.y) - hh + radius;
        // The first term measures outside the corner centres, the second inside. At the centre of
        // a 20 by 10 rectangle with radius 2 and no frame, qx is -8 and qy is -3, giving 0 - 3 - 2
        // = -5, the distance to the nearest side.
        const float d =
            Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
        return half > 0.0f ? std::abs(d) - half : d;
    });
}

void Canvas::CutRight(float right) {
    for (int x = 0; x < width_; ++x) {
        // With right = 3.25, column 2 is kept whole, column 3 keeps a quarter of its alpha and
        // column 4 none. Colours need no change, as alpha is straight.
        const float keep = std::clamp(right - static_cast<float>(x), 0.0f, 1.0f);
        if (keep >= 1.0f) continue;
        for (int y = 0; y < height_; ++y) texels_[static_cast<std::size_t>(y * width_ + x)].a *= keep;
    }
}

namespace {
std::uint32_t Byte(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

std::vector<std::uint32_t> Canvas::Argb() const {
    std::vector<std::uint32_t> out(texels_.size());
    for (std::size_t i = 0; i < texels_.size(); ++i) {
        const Texel& t = texels_[i];
        out[i] = (Byte(t.a) << 24) | (Byte(t.r) << 16) | (Byte(t.g) << 8) | Byte(t.b);
    }
    return out;
}

// The caller must keep x and y inside the canvas, as the index is not checked.
engine::Color Canvas::At(int x, int y) const {
    const Texel& t = texels_[static_cast<std::size_t>(y * width_ + x)];
    return {static_cast<std::uint8_t>(Byte(t.r)), static_cast<std::uint8_t>(Byte(t.g)),
            static_cast<std::uint8_t>(Byte(t.b)), static_cast<std::uint8_t>(Byte(t.a))};
}

}  // namespace epochs::drawing
