// SPDX-License-Identifier: MIT
#include <cmath>
#include <numbers>

#include "platform/drawing/IconShapes.hpp"

// The pictures of the controls and of the board's covers.
namespace epochs::drawing::shapes {

namespace {

// Builds small vector pictures as ordered lists of coloured shapes and stores them in a library by
// name. Coordinates lie in a square of side 1 centred on the origin with y up, and later shapes
// are painted over earlier ones, so the order within a list matters. The speaker and the phone are
// shared bases to which the on and off variants append their marks.
constexpr engine::Color kWhite = Rgb(0xFFFFFF);
constexpr engine::Color kRed = Rgb(0xE63946);

Icon Speaker() {
    return {Box(kWhite, -0.22f, 0.0f, 0.14f, 0.22f, 0.02f),
            Poly(kWhite, {{-0.18f, 0.11f}, {0.02f, 0.3f}, {0.02f, -0.3f}, {-0.18f, -0.11f}})};
}

Icon SoundOn() {
    Icon icon = Speaker();
    // Both arcs are centred on the cone's mouth at x = 0.02 and open to the right.
    icon.push_back(Band(kWhite, 0.02f, 0.0f, 0.17f, 0.055f, -45.0f, 45.0f));
    icon.push_back(Band(kWhite, 0.02f, 0.0f, 0.3f, 0.055f, -45.0f, 45.0f));
    return icon;
}

Icon SoundOff() {
    Icon icon = Speaker();
    icon.push_back(Line(kRed, 0.14f, 0.13f, 0.38f, -0.13f, 0.065f));
    icon.push_back(Line(kRed, 0.14f, -0.13f, 0.38f, 0.13f, 0.065f));
    return icon;
}

Icon Phone() {
    // The screen sits 0.02 above centre, leaving 0.09 of body below it and 0.05 above.
    return {Box(kWhite, 0.0f, 0.0f, 0.27f, 0.48f, 0.05f), Box(Rgb(0x2A2D33), 0.0f, 0.02f, 0.19f, 0.34f)};
}

Icon VibrationOn() {
    Icon icon = Phone();
    for (float r : {0.27f, 0.38f}) {
        icon.push_back(Band(kWhite, 0.0f, 0.0f, r, 0.045f, 150.0f, 210.0f));
        icon.push_back(Band(kWhite, 0.0f, 0.0f, r, 0.045f, -30.0f, 30.0f));
    }
    return icon;
}

Icon VibrationOff() {
    Icon icon = Phone();
    icon.push_back(Line(kRed, -0.34f, -0.34f, 0.34f, 0.34f, 0.075f));
    return icon;
}

// A circling arrow.
Icon Restart() {
    constexpr float kRadius = 0.27f;
    constexpr float kEnd = 60.0f * std::numbers::pi_v<float> / 180.0f;
    const Point2 at{kRadius * std::cos(kEnd), kRadius * std::sin(kEnd)};
    const Point2 out{std::cos(kEnd), std::sin(kEnd)};
    const Point2 ahead{-std::sin(kEnd), std::cos(kEnd)};
    // The band ends at 420 degrees, a full turn past kEnd's 60, so it meets the arrowhead and
    // leaves a 40 degree gap before its start at 100. Changing kEnd alone would part the two.
    return {Band(kWhite, 0.0f, 0.0f, kRadius, 0.09f, 100.0f, 420.0f),
            Poly(kWhite, {{at.x + out.x * 0.15f - ahead.x * 0.02f, at.y + out.y * 0.15f - ahead.y * 0.02f},
                          {at.x + ahead.x * 0.17f, at.y + ahead.y * 0.17f},
                          {at.x - out.x * 0.15f - ahead.x * 0.02f, at.y - out.y * 0.15f - ahead.y * 0.02f}})};
}

Icon Cloud() {
    return {Circle(kWhite, -0.2f, -0.05f, 0.17f), Circle(kWhite, 0.02f, 0.08f, 0.23f),
            Circle(kWhite, 0.22f, -0.04f, 0.16f), Box(kWhite, 0.0f, -0.12f, 0.66f, 0.2f, 0.1f)};
}

Icon Padlock() {
    const engine::Color hole = Rgb(0x5A3A1A);
    // The body is listed after the shackle to hide the ends of its legs, which reach down to y =
    // -0.02 while the body's top edge is at 0.05.
    return {Band(Rgb(0xCFD6DE), 0.0f, 0.1f, 0.16f, 0.07f, 0.0f, 180.0f),
            Box(Rgb(0xCFD6DE), -0.16f, 0.04f, 0.07f, 0.12f),
            Box(Rgb(0xCFD6DE), 0.16f, 0.04f, 0.07f, 0.12f),
            Box(Rgb(0xF2C230), 0.0f, -0.14f, 0.5f, 0.38f, 0.06f),
            Circle(hole, 0.0f, -0.1f, 0.05f),
            Poly(hole, {{-0.03f, -0.11f}, {0.03f, -0.11f}, {0.045f, -0.24f}, {-0.045f, -0.24f}})};
}

// A pointing hand, its fingertip at the picture's top-left corner so that it can stand on the spot it
// points at; white with a dark rim so it reads on any card.
Icon Pointer() {
    const engine::Color rim = Rgb(0x2A2D33);
    const auto hand = [](engine::Color color, float grow) {
        return Icon{Line(color, -0.28f, 0.38f, -0.04f, 0.04f, 0.15f + grow),
                    Oval(color, 0.1f, -0.14f, 0.22f + grow * 0.5f, 0.26f + grow * 0.5f, 40.0f),
                    Line(color, -0.12f, -0.12f, -0.26f, -0.02f, 0.12f + grow),
                    Line(color, 0.06f, 0.08f, 0.2f, 0.14f, 0.12f + grow),
                    Line(color, 0.16f, 0.0f, 0.3f, 0.06f, 0.12f + grow)};
    };
    // The whole dark hand goes under the whole white one, so the rim shows around the outline and
    // not across the joins between fingers and palm.
    Icon icon = hand(rim, 0.06f);
    for (IconPart& part : hand(kWhite, 0.0f)) icon.push_back(part);
    return icon;
}

}  // namespace

void AddControlIcons(Library& library) {
    library["settings"] = Gear(kWhite, Rgb(0x4A5568), 0.3f, 8);
    library["sound"] = SoundOn();
    library["soundOff"] = SoundOff();
    library["vibration"] = VibrationOn();
    library["vibrationOff"] = VibrationOff();
    library["restart"] = Restart();
    library["cloud"] = Cloud();
    library["lock"] = Padlock();
    library["pointer"] = Pointer();
}

}  // namespace epochs::drawing::shapes
