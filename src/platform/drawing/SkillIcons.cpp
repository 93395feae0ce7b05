// SPDX-License-Identifier: MIT
#include <cmath>
#include <numbers>

#include "platform/drawing/IconShapes.hpp"

// The pictures of the skill cards, one for each skill name.
namespace epochs::drawing::shapes {

namespace {

// Composes each skill's picture from the shape builders and files it in the library under the
// skill's name. Coordinates are fractions of the picture's square with y up, and the order of
// parts matters, since later ones cover earlier ones. Many joints rely on this: ends and edges are
// tucked under the part painted next. The colours here are those that several pictures share.
constexpr engine::Color kWood = Rgb(0x8B5A2B);
constexpr engine::Color kDarkWood = Rgb(0x5A3A1A);
constexpr engine::Color kSteel = Rgb(0xC0C7CF);
constexpr engine::Color kIron = Rgb(0x2A2D33);
constexpr engine::Color kLeaf = Rgb(0x5CC45C);
constexpr engine::Color kStem = Rgb(0x3A8D3A);
constexpr engine::Color kGlass = Rgb(0xAED6F1);
constexpr engine::Color kGold = Rgb(0xF2C230);

// The leaves tilt opposite ways so that their inner ends meet the stem and their outer tips rise.
Icon Sprout() {
    return {Oval(Rgb(0x7A4E2D), 0.0f, -0.34f, 0.38f, 0.1f), Line(kStem, 0.0f, -0.32f, 0.0f, 0.1f, 0.06f),
            Oval(kLeaf, -0.15f, 0.13f, 0.17f, 0.085f, -27.0f), Oval(kLeaf, 0.15f, 0.2f, 0.18f, 0.09f, 31.0f)};
}

// The shaft lies on the diagonal. The head's side points swap x and y, which keeps it symmetric
// about the shaft, and the binding crosses at a right angle.
Icon Spear() {
    return {Line(kWood, -0.36f, -0.36f, 0.2f, 0.2f, 0.07f),
            Poly(kSteel, {{0.42f, 0.42f}, {0.15f, 0.3f}, {0.11f, 0.11f}, {0.3f, 0.15f}}),
            Line(Rgb(0xD9C27A), 0.06f, 0.17f, 0.17f, 0.06f, 0.05f)};
}

Icon CartWheel() {
    Icon icon;
    // Each stroke runs the full width through the centre, so three of them make six spokes.
    for (float a : {0.0f, 60.0f, 120.0f}) {
        const float r = a * std::numbers::pi_v<float> / 180.0f;
        icon.push_back(Line(kWood, -0.3f * std::cos(r), -0.3f * std::sin(r), 0.3f * std::cos(r),
                            0.3f * std::sin(r), 0.05f));
    }
    // The rim covers radii 0.295 to 0.385 and so hides the spokes' round ends, which reach 0.325.
    icon.push_back(Band(kWood, 0.0f, 0.0f, 0.34f, 0.09f, 0.0f, 360.0f));
    icon.push_back(Circle(kDarkWood, 0.0f, 0.0f, 0.09f));
    return icon;
}

// An obelisk before the sun.
Icon Shrine() {
    const engine::Color sun = Rgb(0xFFC93C);
    Icon icon{Circle(sun, 0.0f, 0.1f, 0.22f)};
    for (int i = 0; i < 8; ++i) {
        const float r = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
        // The rays turn about the sun's centre at y = 0.1 and start at 0.27, leaving a small gap
        // round the disc of radius 0.22.
        icon.push_back(Line(sun, 0.27f * std::cos(r), 0.1f + 0.27f * std::sin(r), 0.36f * std::cos(r),
                            0.1f + 0.36f * std::sin(r), 0.05f));
    }
    // Painted after the sun, the obelisk covers the middle of the disc and the ray that points
    // straight down.
    icon.push_back(
        Poly(Rgb(0xFFF1C9), {{-0.1f, -0.34f}, {0.1f, -0.34f}, {0.07f, 0.2f}, {0.0f, 0.3f}, {-0.07f, 0.2f}}));
    icon.push_back(Box(Rgb(0x9C7A54), 0.0f, -0.39f, 0.42f, 0.1f, 0.02f));
    return icon;
}

Icon Hammer() {
    // The handle rises at about 51 degrees and its upper end is hidden by the head, which is
    // painted over it.
    return {Line(kWood, -0.3f, -0.36f, 0.1f, 0.14f, 0.09f),
            TurnedBox(Rgb(0x9AA3AD), 0.15f, 0.2f, 0.46f, 0.17f, -50.0f)};
}

Icon Coins() {
    // The front coin is two discs on one centre, 0.33 and 0.26, which leaves a darker rim 0.07
    // wide.
    return {Circle(Rgb(0xC48A16), 0.1f, -0.09f, 0.3f), Circle(Rgb(0xE0A526), -0.04f, 0.04f, 0.33f),
            Circle(Rgb(0xFFD45C), -0.04f, 0.04f, 0.26f), Box(Rgb(0xB07A10), -0.04f, 0.04f, 0.13f, 0.13f)};
}

Icon Bomb() {
    // The fuse and collar come before the body, which covers their lower ends; the small highlight
    // must follow the body to be seen.
    return {Line(kWood, 0.1f, 0.18f, 0.27f, 0.35f, 0.045f),
            Circle(Rgb(0xFFD23F), 0.3f, 0.38f, 0.085f),
            Circle(Rgb(0xFF6B1A), 0.3f, 0.38f, 0.045f),
            TurnedBox(Rgb(0x5A5F66), 0.1f, 0.16f, 0.15f, 0.11f, 45.0f),
            Circle(kIron, -0.05f, -0.07f, 0.31f),
            Circle(Rgb(0x5A606B), -0.15f, 0.04f, 0.07f)};
}

Icon Locomotive() {
    const engine::Color red = Rgb(0xC0392B);
    Icon icon{Circle(Rgb(0xE5E8EC), -0.21f, 0.4f, 0.07f),
              Circle(Rgb(0xE5E8EC), -0.08f, 0.44f, 0.05f),
              Poly(kIron, {{-0.25f, 0.1f}, {-0.13f, 0.1f}, {-0.1f, 0.33f}, {-0.28f, 0.33f}}),
              Box(red, -0.06f, -0.02f, 0.5f, 0.25f, 0.05f),
              Box(Rgb(0x8E2A20), 0.24f, 0.05f, 0.22f, 0.42f, 0.03f),
              Box(kGlass, 0.24f, 0.13f, 0.12f, 0.1f),
              Poly(kIron, {{-0.31f, -0.13f}, {-0.31f, -0.27f}, {-0.44f, -0.27f}})};
    for (const auto& [x, r] : {std::pair{-0.2f, 0.1f}, std::pair{0.02f, 0.1f}, std::pair{0.24f, 0.12f}}) {
        // The centre is raised by the wheel's own radius so that all wheels stand on y = -0.35: a
        // radius of 0.1 gives -0.25, and 0.12 gives -0.23.
        const float y = -0.35f + r;
        icon.push_back(Circle(kIron, x, y, r));
        icon.push_back(Circle(Rgb(0x9AA3AD), x, y, r * 0.35f));
    }
    return icon;
}

Icon Sack() {
    const engine::Color cloth = Rgb(0xD9B77E);
    return {Poly(cloth, {{-0.12f, 0.15f}, {0.12f, 0.15f}, {0.19f, 0.33f}, {-0.19f, 0.33f}}),
            Box(cloth, 0.0f, -0.11f, 0.52f, 0.54f, 0.15f),
            Line(kWood, -0.14f, 0.17f, 0.14f, 0.17f, 0.055f),
            Line(kStem, 0.0f, -0.3f, 0.0f, -0.04f, 0.035f),
            Oval(kStem, -0.08f, -0.08f, 0.1f, 0.05f, -30.0f),
            Oval(kLeaf, 0.08f, -0.02f, 0.1f, 0.05f, 30.0f)};
}

// A shield bearing the radiation sign.
Icon RadiationShield() {
    const engine::Color black = Rgb(0x1C1C1C);
    Icon icon{
        Poly(Rgb(0x3D7EAA), {{-0.36f, 0.38f}, {0.36f, 0.38f}, {0.36f, 0.0f}, {0.0f, -0.44f}, {-0.36f, 0.0f}}),
        Circle(Rgb(0xFFD23F), 0.0f, 0.06f, 0.25f)};
    // Three blades of 60 degrees leave equal gaps between them; the first spans 60 to 120. They
    // cover radii 0.065 to 0.215, clear of the hub and inside the yellow disc.
    for (float a : {90.0f, 210.0f, 330.0f})
        icon.push_back(Band(black, 0.0f, 0.06f, 0.14f, 0.15f, a - 30.0f, a + 30.0f));
    icon.push_back(Circle(black, 0.0f, 0.06f, 0.045f));
    return icon;
}

Icon Plane() {
    const engine::Color wing = Rgb(0xB8C4D0);
    const IconPart upper = Poly(wing, {{0.12f, 0.04f}, {-0.08f, 0.04f}, {-0.2f, 0.42f}, {-0.07f, 0.42f}});
    const IconPart tail = Poly(wing, {{-0.27f, 0.03f}, {-0.37f, 0.03f}, {-0.43f, 0.2f}, {-0.36f, 0.2f}});
    IconPart lower = upper;
    IconPart lowerTail = tail;
    // The plane is seen from above, so its lower half is the upper one with y negated. Mirrored
    // would not do, as it negates x.
    for (Point2& p : lower.points) p.y = -p.y;
    for (Point2& p : lowerTail.points) p.y = -p.y;
    return {upper,
            lower,
            tail,
            lowerTail,
            Line(Rgb(0xE8ECF1), -0.42f, 0.0f, 0.42f, 0.0f, 0.15f),
            Oval(Rgb(0x2B6CB0), 0.27f, 0.0f, 0.07f, 0.045f)};
}

Icon Tractor() {
    const engine::Color green = Rgb(0x2E9E4F);
    // The pipe comes first so that the bonnet hides its foot, and the wheels come late to cover
    // the lower edge of the body.
    return {Line(kIron, -0.22f, 0.08f, -0.22f, 0.3f, 0.05f),
            Box(green, -0.1f, -0.03f, 0.42f, 0.2f, 0.03f),
            Poly(green, {{0.0f, -0.05f}, {0.3f, -0.05f}, {0.3f, 0.36f}, {0.05f, 0.36f}}),
            Box(kGlass, 0.17f, 0.2f, 0.13f, 0.15f),
            Circle(kIron, 0.19f, -0.2f, 0.21f),
            Circle(kGold, 0.19f, -0.2f, 0.075f),
            Circle(kIron, -0.25f, -0.27f, 0.13f),
            Circle(kGold, -0.25f, -0.27f, 0.05f)};
}

}  // namespace

// Assignment replaces a picture already stored under the same name, so the order in which the
// libraries are filled decides which one stays. FindIcon matches these keys letter for letter.
void AddSkillIcons(Library& library) {
    library["seed"] = Sprout();
    library["spear"] = Spear();
    library["wheel"] = CartWheel();
    library["religious"] = Shrine();
    library["craft"] = Hammer();
    library["currency"] = Coins();
    library["gunpower"] = Bomb();
    library["train"] = Locomotive();
    library["fertilizer"] = Sack();
    library["radioresistance"] = RadiationShield();
    library["rocket"] = SpaceRocket();
    library["plane"] = Plane();
    library["mechanization"] = Tractor();
}

}  // namespace epochs::drawing::shapes
