// SPDX-License-Identifier: MIT
#include "platform/drawing/IconShapes.hpp"

// The pictures on the cards: each kind must read at a glance on its own card colour.
namespace epochs::drawing::shapes {

namespace {

// Builds card pictures as lists of coloured parts and stores them in the library by name.
// Coordinates are centred on (0, 0), with y upwards and the drawings kept within about half a unit
// each way. Parts are listed from back to front, so their order in each list matters as much as
// their positions. AddCardIcons runs every maker once and assigns the results to their keys.
Icon Cog() {
    return Gear(Rgb(0xF1F3F6), Rgb(0xB5651D), 0.31f, 8);
}

Icon Person() {
    const engine::Color white = Rgb(0xFFFFFF);
    return {Circle(white, 0.0f, 0.19f, 0.15f), Box(white, 0.0f, -0.24f, 0.56f, 0.36f, 0.17f)};
}

Icon BeastHead() {
    const engine::Color fur = Rgb(0x8B5A3C);
    const engine::Color dark = Rgb(0x2B1A12);
    const engine::Color white = Rgb(0xFFFFFF);
    const IconPart ear = Poly(Rgb(0x5C3A24), {{-0.36f, 0.04f}, {-0.3f, 0.44f}, {-0.06f, 0.22f}});
    const IconPart innerEar = Poly(Rgb(0xD98C6A), {{-0.3f, 0.12f}, {-0.28f, 0.34f}, {-0.14f, 0.21f}});
    const IconPart eye = Circle(Rgb(0xFFD23F), -0.12f, 0.09f, 0.058f);
    const IconPart pupil = Oval(dark, -0.12f, 0.09f, 0.02f, 0.045f);
    const IconPart brow = Line(dark, -0.22f, 0.19f, -0.06f, 0.13f, 0.045f);
    const IconPart fang = Poly(white, {{-0.11f, -0.2f}, {-0.04f, -0.2f}, {-0.075f, -0.34f}});
    // Ears come before the head so that it hides their roots, and fangs before the muzzle: the
    // muzzle's lower edge near them is at about -0.23, so only the fang tips down to -0.34 show.
    return {ear,
            Mirrored(ear),
            innerEar,
            Mirrored(innerEar),
            Oval(fur, 0.0f, 0.02f, 0.32f, 0.28f),
            fang,
            Mirrored(fang),
            Oval(Rgb(0xD9B38C), 0.0f, -0.12f, 0.18f, 0.12f),
            Oval(dark, 0.0f, -0.07f, 0.075f, 0.048f),
            eye,
            Mirrored(eye),
            pupil,
            Mirrored(pupil),
            brow,
            Mirrored(brow)};
}

// A road barrier in hazard stripes: nothing passes here.
Icon Barricade() {
    const engine::Color post = Rgb(0x9AA3AD);
    const engine::Color yellow = Rgb(0xF2C230);
    const engine::Color black = Rgb(0x1C1C1C);
    Icon icon{Box(post, -0.28f, -0.12f, 0.1f, 0.62f), Box(post, 0.28f, -0.12f, 0.1f, 0.62f)};
    const auto board = [&](float cy, float h) {
        const float left = -0.46f;
        const float right = 0.46f;
        const float bottom = cy - h * 0.5f;
        const float top = cy + h * 0.5f;
        icon.push_back(Box(yellow, 0.0f, cy, right - left, h));
        // Starts 0.24 left of the board, the height of the taller one, because stripes lean right
        // by the board's height. There the first stripe runs from -0.7 at the bottom to -0.46 at
        // the top, just reaching the upper left corner.
        for (float x = -0.7f; x < 0.5f; x += 0.22f) {
            IconPart stripe =
                Poly(black, {{x, bottom}, {x + 0.11f, bottom}, {x + 0.11f + h, top}, {x + h, top}});
            // End stripes stick out past the board and are cut to it; what no longer has three
            // points encloses no area and is dropped.
            stripe = ClippedToBox(stripe, left, bottom, right, top);
            if (stripe.points.size() >= 3) icon.push_back(stripe);
        }
    };
    board(0.16f, 0.24f);
    board(-0.18f, 0.18f);
    icon.push_back(Circle(Rgb(0xE63946), -0.28f, 0.38f, 0.07f));
    icon.push_back(Circle(Rgb(0xE63946), 0.28f, 0.38f, 0.07f));
    return icon;
}

Icon Temple() {
    const engine::Color stone = Rgb(0xFFF1C9);
    Icon icon{Poly(stone, {{-0.44f, 0.17f}, {0.44f, 0.17f}, {0.0f, 0.42f}}),
              Circle(Rgb(0xF4C542), 0.0f, 0.26f, 0.05f), Box(stone, 0.0f, 0.11f, 0.8f, 0.08f)};
    // Columns end at 0.06, the beam spans 0.07 to 0.15 and the gable starts at 0.17, so thin gaps
    // keep the pieces apart although they share one colour.
    for (float x : {-0.28f, -0.095f, 0.095f, 0.28f}) icon.push_back(Box(stone, x, -0.12f, 0.1f, 0.36f));
    icon.push_back(Box(stone, 0.0f, -0.33f, 0.8f, 0.07f));
    icon.push_back(Box(stone, 0.0f, -0.41f, 0.92f, 0.07f));
    return icon;
}

}  // namespace

// Also the base of the sheaf and the bread basket among the level pictures, so moving the stalk's
// foot from y = -0.44 upsets the turning point used there.
Icon Wheat() {
    const engine::Color stalk = Rgb(0xB8862B);
    const engine::Color rim = Rgb(0xB07A1E);
    const engine::Color grain = Rgb(0xFFE08A);
    Icon icon{Line(stalk, 0.0f, -0.44f, 0.0f, 0.28f, 0.06f)};
    // Rim and grain share centre and angle, so an even dark edge is left. Pairs are added from the
    // bottom up, each overlapping the one below.
    const auto grainPair = [&](float y) {
        const IconPart left = Oval(rim, -0.09f, y, 0.085f, 0.145f, 35.0f);
        icon.push_back(left);
        icon.push_back(Mirrored(left));
        const IconPart inner = Oval(grain, -0.09f, y, 0.055f, 0.11f, 35.0f);
        icon.push_back(inner);
        icon.push_back(Mirrored(inner));
    };
    for (float y : {-0.14f, 0.02f, 0.18f}) grainPair(y);
    icon.push_back(Oval(rim, 0.0f, 0.33f, 0.075f, 0.14f));
    icon.push_back(Oval(grain, 0.0f, 0.33f, 0.045f, 0.105f));
    return icon;
}

Icon SpaceRocket() {
    const engine::Color red = Rgb(0xE63946);
    const IconPart fin = Poly(red, {{-0.1f, 0.02f}, {-0.1f, -0.26f}, {-0.27f, -0.31f}, {-0.25f, -0.13f}});
    // Flames and fins come before the body, which hides their joins: the fins start at x = 0.1
    // either side, just within the body's half width of 0.11.
    return {Poly(Rgb(0xFF9F1C), {{-0.085f, -0.27f}, {0.085f, -0.27f}, {0.0f, -0.49f}}),
            Poly(Rgb(0xFFE066), {{-0.045f, -0.27f}, {0.045f, -0.27f}, {0.0f, -0.4f}}),
            fin,
            Mirrored(fin),
            Box(Rgb(0xF1F3F8), 0.0f, -0.04f, 0.22f, 0.46f, 0.05f),
            Poly(red, {{-0.11f, 0.18f}, {0.11f, 0.18f}, {0.065f, 0.33f}, {0.0f, 0.43f}, {-0.065f, 0.33f}}),
            Circle(Rgb(0x9DB4C0), 0.0f, 0.03f, 0.085f),
            Circle(Rgb(0x2B6CB0), 0.0f, 0.03f, 0.062f),
            Box(red, 0.0f, -0.21f, 0.045f, 0.12f)};
}

// Assigning by key replaces a picture already stored under that name. The level pictures add a
// number to their names, so the two sets do not clash.
void AddCardIcons(Library& library) {
    library["food"] = Wheat();
    library["industry"] = Cog();
    library["human"] = Person();
    library["beast"] = BeastHead();
    library["warBlock"] = Barricade();
    library["wonders"] = Temple();
    library["rocketCard"] = SpaceRocket();
}

}  // namespace epochs::drawing::shapes
