// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
    friend bool operator==(Color, Color) = default;
};

// The draw order of an object's whole tree among others: higher is drawn on top. Cards raise it while
// lifted or absorbing a merge.
class SortingGroup : public Component {
  public:
    int sortingOrder = 0;
};

// What is drawn for an object: a shape of the object's size, filled with a colour, with an optional
// named icon and a text on it. The runtime only describes; a backend draws. A fully transparent
// colour draws no shape, so a sprite may be just an icon or just a text.
//
// A backend draws every shown, enabled sprite at its object's world position, sized by `size` times
// the object's lossy scale. Sprites are ordered by the sorting order of the nearest SortingGroup on
// the object or an ancestor (0 without one), then by `order`, then by their place in the scene tree
// (depth first, parents before children), later ones on top.
class Sprite : public Component {
  public:
    enum class Shape { Rectangle, RoundedRectangle, Circle };
    enum class Align { Left, Center, Right };

    Shape shape = Shape::RoundedRectangle;
    Color color;
    Vec3 size{1.0f, 1.0f, 0.0f};  // world units, before the object's scale
    int order = 0;                // within its sorting group
    std::string icon;             // a picture the backend knows by name; empty for none
    std::string text;             // centred on the shape, aligned by textAlign; empty for none
    Color textColor{20, 20, 20, 255};
    float fill = 1.0f;  // the shown fraction of the filling, left to right, for bars

    float cornerRadius = 0.12f;  // world units, for RoundedRectangle; clamped to half the shorter side
    Color outline{0, 0, 0, 0};   // drawn inside the shape's edge; fully transparent for none
    float outlineWidth = 0.0f;   // world units
    float iconSize = 0.7f;       // the icon's side as a fraction of the shape's shorter side
    Color iconTint;              // multiplies the icon's own colours, alpha included
    // The size of the letters (the font's em) in world units, before the object's scale. Text may carry
    // colour tags: "15 <color=#FF0000>(-1)</color>".
    float textSize = 0.3f;
    Align textAlign = Align::Center;
    bool boldText = false;
    bool wrapText = false;  // break lines at spaces to stay within the shape's width
    // Smaller letters when the text would not fit the shape's width otherwise: a counter's number
    // stays inside its box however many digits it has.
    bool fitText = false;
    // Placed in the fixed portrait frame (5.4 × 9.6 units centred on 0, 0) that the camera does not move:
    // counters, panels and buttons.
    bool screenSpace = false;
};

// The view onto the world: its object's world position is the centre of the visible 5.4 × 9.6 units.
// Moving the object (a camera shake) moves everything but screen-space sprites. Without a shown
// camera the view is centred on 0, 0.
class Camera : public Component {
  public:
    Color backgroundColor{40, 44, 58, 255};
};

}  // namespace engine
