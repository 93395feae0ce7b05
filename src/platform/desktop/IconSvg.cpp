// SPDX-License-Identifier: MIT
#include "platform/desktop/IconSvg.hpp"

#include <cmath>
#include <cstdio>
#include <numbers>

namespace epochs::desktop {

namespace {

constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    std::string s(text);
    // Trailing zeros only make the file longer.
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

// `how` is "fill" or "stroke": the colour, and its opacity when it is not opaque.
std::string Paint(const char* how, engine::Color c) {
    char text[16];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    std::string paint = std::string(how) + "=\"" + text + "\"";
    if (c.a != 255)
        paint += std::string(" ") + how + "-opacity=\"" + Number(static_cast<float>(c.a) / 255.0f) + "\"";
    return paint;
}

class Placer {
  public:
    explicit Placer(float side) : side_(side) {}
    // The picture's square has y up and its centre at the origin; SVG has y down from a corner.
    float X(float x) const { return (x + 0.5f) * side_; }
    float Y(float y) const { return (0.5f - y) * side_; }
    float Length(float l) const { return l * side_; }
    std::string Point(drawing::Point2 p) const { return Number(X(p.x)) + "," + Number(Y(p.y)); }

  private:
    float side_;
};

// A band along a circle, anticlockwise from `from` to `to` degrees, its ends cut square as the
// painted one's are.
std::string ArcPath(const Placer& at, const drawing::IconPart& part) {
    const drawing::Point2 centre = part.points[0];
    const auto onCircle = [&](float degrees) {
        return at.Point({centre.x + part.rx * std::cos(degrees * kRadians),
                         centre.y + part.rx * std::sin(degrees * kRadians)});
    };
    const float turn = part.to - part.from;
    const std::string radius = Number(at.Length(part.rx));
    std::string path = "M" + onCircle(part.from);
    // One arc cannot close a circle: a whole turn goes in two halves.
    const int pieces = turn >= 359.99f ? 2 : 1;
    for (int i = 1; i <= pieces; ++i) {
        const float piece = turn / static_cast<float>(pieces);
        const char* large = piece > 180.0f ? "1" : "0";
        path += " A" + radius + "," + radius + " 0 " + large + " 0 " +
                onCircle(part.from + piece * static_cast<float>(i));
    }
    return path;
}

std::string Element(const Placer& at, const drawing::IconPart& part) {
    const std::string fill = Paint("fill", part.color);
    const std::string stroke = Paint("stroke", part.color);
    switch (part.kind) {
        case drawing::IconPart::Kind::Polygon: {
            std::string points;
            for (const drawing::Point2& p : part.points) {
                if (!points.empty()) points += ' ';
                points += at.Point(p);
            }
            return "<polygon points=\"" + points + "\" " + fill + "/>";
        }
        case drawing::IconPart::Kind::Ellipse: {
            const drawing::Point2 c = part.points[0];
            std::string element = "<ellipse cx=\"" + Number(at.X(c.x)) + "\" cy=\"" + Number(at.Y(c.y)) +
                                  "\" rx=\"" + Number(at.Length(part.rx)) + "\" ry=\"" +
                                  Number(at.Length(part.ry)) + "\"";
            // Anticlockwise with y up is a negative turn in SVG's y-down frame.
            if (part.angle != 0.0f) {
                element += " transform=\"rotate(" + Number(-part.angle) + " " + Number(at.X(c.x)) + " " +
                           Number(at.Y(c.y)) + ")\"";
            }
            return element + " " + fill + "/>";
        }
        case drawing::IconPart::Kind::Capsule: {
            const drawing::Point2 a = part.points[0];
            const drawing::Point2 b = part.points[1];
            return "<line x1=\"" + Number(at.X(a.x)) + "\" y1=\"" + Number(at.Y(a.y)) + "\" x2=\"" +
                   Number(at.X(b.x)) + "\" y2=\"" + Number(at.Y(b.y)) + "\" " + stroke + " stroke-width=\"" +
                   Number(at.Length(part.width)) + "\" stroke-linecap=\"round\"/>";
        }
        case drawing::IconPart::Kind::Arc:
            return "<path d=\"" + ArcPath(at, part) + "\" fill=\"none\" " + stroke + " stroke-width=\"" +
                   Number(at.Length(part.width)) + "\"/>";
    }
    return {};
}

}  // namespace

std::string IconSvg(const drawing::Icon& icon, int side) {
    const Placer at(static_cast<float>(side));
    const std::string size = std::to_string(side);
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
        size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size + "\">\n";
    for (const drawing::IconPart& part : icon) svg += "  " + Element(at, part) + "\n";
    return svg + "</svg>\n";
}

}  // namespace epochs::desktop
