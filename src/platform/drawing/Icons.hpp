// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Drawing.hpp"

namespace epochs::drawing {

struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
};

// One filled piece of a picture, in the picture's own square: x and y from -0.5 to 0.5, y up.
struct IconPart {
    enum class Kind {
        Polygon,  // `points`: a convex outline
        Ellipse,  // centred on `points[0]`, radii `rx`, `ry`, turned anticlockwise by `angle` degrees
        Capsule,  // a stroke from `points[0]` to `points[1]`, `width` thick, with round ends
        Arc,      // a band `width` thick along the circle of radius `rx` round `points[0]`, `from` to `to`
                  // degrees
    };
    Kind kind = Kind::Polygon;
    engine::Color color;
    std::vector<Point2> points;
    float rx = 0.0f;
    float ry = 0.0f;
    float width = 0.0f;
    float angle = 0.0f;
    float from = 0.0f;
    float to = 360.0f;
};

// A picture drawn by the program itself: its parts, back to front.
using Icon = std::vector<IconPart>;

// The picture known by that name (the card kinds, the skill names, the rule-changing upgrades and a few
// controls), or none.
const Icon* FindIcon(std::string_view name);
std::vector<std::string> IconNames();

}  // namespace epochs::drawing
