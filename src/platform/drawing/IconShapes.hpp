// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "game/model/Enums.hpp"
#include "platform/drawing/Icons.hpp"

// Small builders for the pieces the pictures are made of; coordinates in the picture's square.
namespace epochs::drawing::shapes {

using Library = std::map<std::string, Icon, std::less<>>;

constexpr engine::Color Rgb(unsigned hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex), 255};
}

IconPart Poly(engine::Color color, std::initializer_list<Point2> points);
IconPart Circle(engine::Color color, float cx, float cy, float r);
IconPart Oval(engine::Color color, float cx, float cy, float rx, float ry, float angle = 0.0f);
// A box `w` wide and `h` high, its corners rounded by `r`.
IconPart Box(engine::Color color, float cx, float cy, float w, float h, float r = 0.0f);
// A box turned anticlockwise by `angle` degrees about its centre.
IconPart TurnedBox(engine::Color color, float cx, float cy, float w, float h, float angle);
IconPart Line(engine::Color color, float x1, float y1, float x2, float y2, float width);
IconPart Band(engine::Color color, float cx, float cy, float radius, float width, float from, float to);
// The same part reflected in the vertical axis.
IconPart Mirrored(IconPart part);
// The picture scaled by `scale` about its centre, turned anticlockwise by `angle` degrees, then moved by
// (`dx`, `dy`): a small picture reused as a piece of a larger one.
Icon Placed(Icon icon, float dx, float dy, float scale, float angle = 0.0f);
// The lower half of an ellipse as one convex polygon: bowls, baskets and domes upside down.
IconPart HalfOval(engine::Color color, float cx, float cy, float rx, float ry);
// A convex polygon cut to a box; empty when nothing is left.
IconPart ClippedToBox(IconPart polygon, float left, float bottom, float right, float top);
// A gear: `teeth` teeth round a disc of radius `r`, with a hole.
Icon Gear(engine::Color color, engine::Color hole, float r, int teeth);
// An ear of wheat: the food card, and a piece of the richer food pictures.
Icon Wheat();
// The rocket of the rocket card, which the rocket skill shows too.
Icon SpaceRocket();

void AddCardIcons(Library& library);
void AddCardLevelIcons(Library& library);
void AddSkillIcons(Library& library);
void AddControlIcons(Library& library);
void AddTechnologyIcons(Library& library);
// The frames of the skill hints' loops, into `library`; they are made of the card and skill pictures in
// `pictures`.
void AddHintIcons(const Library& pictures, Library& library);
// The pictures the loop of `skill` is made of, by name: one missing from `pictures` leaves a hole in it.
std::vector<std::string> HintPictureNames(SkillName skill);

}  // namespace epochs::drawing::shapes
