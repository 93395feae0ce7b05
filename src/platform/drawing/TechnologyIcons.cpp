// SPDX-License-Identifier: MIT
#include <cmath>
#include <numbers>

#include "platform/drawing/IconShapes.hpp"

// The pictures of the technologies that change a rule rather than give a card, one for each upgrade's
// name. They stand on the light tile of a technology button, so none of them is white.
namespace epochs::drawing::shapes {

namespace {

constexpr float kDegrees = std::numbers::pi_v<float> / 180.0f;
constexpr engine::Color kGold = Rgb(0xF2C230);
constexpr engine::Color kWood = Rgb(0x8B5A2B);
constexpr engine::Color kDarkWood = Rgb(0x5A3A1A);
constexpr engine::Color kRed = Rgb(0xE63946);
constexpr engine::Color kGreen = Rgb(0x3A9D4A);

Point2 OnCircle(float radius, float degrees) {
    return {radius * std::cos(degrees * kDegrees), radius * std::sin(degrees * kDegrees)};
}

// Two people and a plus: more points from every human merge.
Icon Envoys() {
    const engine::Color back = Rgb(0x2F5E9E);
    const engine::Color front = Rgb(0x4A8FE7);
    return {Circle(back, 0.14f, 0.16f, 0.12f),
            Box(back, 0.14f, -0.19f, 0.4f, 0.3f, 0.13f),
            Circle(front, -0.12f, 0.1f, 0.13f),
            Box(front, -0.12f, -0.26f, 0.44f, 0.32f, 0.15f),
            Line(kGold, 0.25f, 0.36f, 0.41f, 0.36f, 0.07f),
            Line(kGold, 0.33f, 0.28f, 0.33f, 0.44f, 0.07f)};
}

// A grain head inside a circling arrow: the fields take turns and grow better food.
Icon CropCircle() {
    constexpr float kRadius = 0.36f;
    constexpr float kEnd = 40.0f;
    const Point2 at = OnCircle(kRadius, kEnd);
    const Point2 out = OnCircle(1.0f, kEnd);
    const Point2 ahead{-out.y, out.x};
    const engine::Color grain = Rgb(0xE0A526);
    Icon icon{Band(kGreen, 0.0f, 0.0f, kRadius, 0.08f, 70.0f, 400.0f),
              Poly(kGreen, {{at.x + out.x * 0.13f, at.y + out.y * 0.13f},
                            {at.x + ahead.x * 0.14f, at.y + ahead.y * 0.14f},
                            {at.x - out.x * 0.13f, at.y - out.y * 0.13f}}),
              Line(Rgb(0xB8862B), 0.0f, -0.2f, 0.0f, 0.16f, 0.045f)};
    for (float y : {-0.08f, 0.05f}) {
        const IconPart left = Oval(grain, -0.06f, y, 0.05f, 0.09f, 35.0f);
        icon.push_back(left);
        icon.push_back(Mirrored(left));
    }
    icon.push_back(Oval(grain, 0.0f, 0.18f, 0.045f, 0.09f));
    return icon;
}

// A stall under a striped awning.
Icon MarketStall() {
    Icon icon{Box(kDarkWood, -0.32f, -0.05f, 0.06f, 0.42f), Box(kDarkWood, 0.32f, -0.05f, 0.06f, 0.42f),
              Poly(kRed, {{-0.42f, 0.14f}, {0.42f, 0.14f}, {0.3f, 0.4f}, {-0.3f, 0.4f}})};
    for (float x : {-0.2f, 0.0f, 0.2f}) icon.push_back(Box(Rgb(0xFFF1C9), x, 0.27f, 0.08f, 0.22f));
    for (int i = 0; i < 5; ++i) {
        const float x = -0.34f + 0.17f * static_cast<float>(i);
        icon.push_back(Circle(i % 2 == 0 ? kRed : Rgb(0xFFF1C9), x, 0.14f, 0.085f));
    }
    icon.push_back(Circle(Rgb(0xFF9F1C), -0.16f, -0.1f, 0.08f));
    icon.push_back(Circle(Rgb(0x5CC45C), 0.0f, -0.1f, 0.08f));
    icon.push_back(Circle(Rgb(0xE0A526), 0.16f, -0.1f, 0.08f));
    icon.push_back(Box(kWood, 0.0f, -0.3f, 0.76f, 0.28f, 0.03f));
    icon.push_back(Line(kDarkWood, -0.3f, -0.3f, 0.3f, -0.3f, 0.03f));
    return icon;
}

// An I-beam from the mill.
Icon SteelBeam() {
    const engine::Color steel = Rgb(0x6B7785);
    const engine::Color shine = Rgb(0xAEB8C4);
    return {Box(steel, 0.0f, 0.3f, 0.76f, 0.15f, 0.02f),  Box(steel, 0.0f, 0.0f, 0.17f, 0.48f),
            Box(steel, 0.0f, -0.3f, 0.76f, 0.15f, 0.02f), Box(shine, 0.0f, 0.34f, 0.68f, 0.035f),
            Box(shine, 0.0f, -0.26f, 0.68f, 0.035f),      Box(shine, -0.04f, 0.0f, 0.035f, 0.4f)};
}

// A mortar heaped with red spice, its pestle leaning in.
Icon SpiceMortar() {
    return {Line(Rgb(0xC9A27A), 0.04f, 0.02f, 0.3f, 0.38f, 0.1f),
            Oval(Rgb(0xD9481C), 0.0f, 0.02f, 0.33f, 0.13f),
            Circle(Rgb(0x7A1E0E), -0.14f, 0.06f, 0.035f),
            Circle(Rgb(0x7A1E0E), 0.1f, 0.08f, 0.03f),
            Poly(kWood, {{-0.38f, 0.0f}, {0.38f, 0.0f}, {0.22f, -0.3f}, {-0.22f, -0.3f}}),
            Box(kDarkWood, 0.0f, -0.34f, 0.34f, 0.09f, 0.03f),
            Line(Rgb(0xA9713B), -0.28f, -0.06f, 0.28f, -0.06f, 0.03f)};
}

// An open book.
Icon OpenBook() {
    const engine::Color page = Rgb(0xF3E3BC);
    const engine::Color ink = Rgb(0x8C7A5B);
    const IconPart left = Poly(page, {{-0.41f, 0.24f}, {-0.02f, 0.2f}, {-0.02f, -0.24f}, {-0.41f, -0.2f}});
    Icon icon{Box(Rgb(0x2B6CB0), 0.0f, -0.02f, 0.92f, 0.58f, 0.05f), left, Mirrored(left)};
    for (float y : {0.1f, 0.0f, -0.1f}) {
        const IconPart line = Line(ink, -0.34f, y + 0.02f, -0.1f, y, 0.025f);
        icon.push_back(line);
        icon.push_back(Mirrored(line));
    }
    icon.push_back(Line(Rgb(0x1D4F85), 0.0f, 0.2f, 0.0f, -0.26f, 0.04f));
    return icon;
}

// A red cross in a ring.
Icon MedicalCross() {
    return {Circle(kRed, 0.0f, 0.0f, 0.42f), Circle(Rgb(0xFFFFFF), 0.0f, 0.0f, 0.34f),
            Box(kRed, 0.0f, 0.0f, 0.15f, 0.46f, 0.02f), Box(kRed, 0.0f, 0.0f, 0.46f, 0.15f, 0.02f)};
}

// A lightning bolt, with a darker edge so it stands on a light tile.
Icon Lightning() {
    const auto bolt = [](engine::Color color, float dx, float dy) {
        return Icon{
            Poly(color, {{0.14f + dx, 0.46f + dy}, {-0.26f + dx, -0.03f + dy}, {0.06f + dx, -0.03f + dy}}),
            Poly(color, {{-0.06f + dx, 0.05f + dy}, {0.26f + dx, 0.05f + dy}, {-0.14f + dx, -0.46f + dy}})};
    };
    Icon icon = bolt(Rgb(0xC98A00), 0.02f, -0.02f);
    for (const IconPart& part : bolt(Rgb(0xFFCC1A), 0.0f, 0.0f)) icon.push_back(part);
    return icon;
}

// A road running into the distance.
Icon Motorway() {
    Icon icon{Poly(Rgb(0x4A5058), {{-0.42f, -0.45f}, {0.42f, -0.45f}, {0.1f, 0.45f}, {-0.1f, 0.45f}})};
    const float dashes[][3] = {
        {-0.32f, 0.07f, 0.14f}, {-0.07f, 0.055f, 0.11f}, {0.15f, 0.04f, 0.08f}, {0.32f, 0.03f, 0.06f}};
    for (const auto& [y, w, h] : dashes) icon.push_back(Box(kGold, 0.0f, y, w, h));
    return icon;
}

// A gold star: the game won. Each point is a kite reaching past the centre, so that neighbouring points
// overlap instead of meeting along an edge, where the smoothing would leave a seam.
Icon Star() {
    constexpr int kPoints = 5;
    constexpr float kOuter = 0.46f;
    constexpr float kInner = 0.2f;
    constexpr float kPastCentre = 0.1f;
    // A little low, so that the top point and the two lower ones stand equally far from the edges.
    constexpr float kDrop = 0.03f;
    const engine::Color gold = Rgb(0xF5B82E);
    Icon icon;
    for (int i = 0; i < kPoints; ++i) {
        const float tip = 90.0f + 72.0f * static_cast<float>(i);
        const Point2 a = OnCircle(kInner, tip - 36.0f);
        const Point2 b = OnCircle(kInner, tip + 36.0f);
        const Point2 o = OnCircle(kOuter, tip);
        const Point2 c = OnCircle(-kPastCentre, tip);
        icon.push_back(
            Poly(gold, {{c.x, c.y - kDrop}, {a.x, a.y - kDrop}, {o.x, o.y - kDrop}, {b.x, b.y - kDrop}}));
    }
    return icon;
}

}  // namespace

void AddTechnologyIcons(Library& library) {
    library["envoy"] = Envoys();
    library["cropRotat"] = CropCircle();
    library["market"] = MarketStall();
    library["steel"] = SteelBeam();
    library["spices"] = SpiceMortar();
    library["printing"] = OpenBook();
    library["biology"] = MedicalCross();
    library["electricity"] = Lightning();
    library["transportation"] = Motorway();
    library["gameComplete"] = Star();
}

}  // namespace epochs::drawing::shapes
