// SPDX-License-Identifier: MIT
#include "platform/drawing/AppIcon.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "game/scene/StartScreen.hpp"
#include "game/scene/UiPieces.hpp"

namespace epochs::drawing {
namespace {

bool Near(engine::Color a, engine::Color b, int slack = 2) {
    return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack &&
           std::abs(a.a - b.a) <= slack;
}

// The farthest pixel from the centre that is not the background, as a share of the side.
float Reach(const Canvas& icon, engine::Color background) {
    const float half = static_cast<float>(icon.width()) * 0.5f;
    float reach = 0.0f;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (Near(icon.At(x, y), background, 8)) continue;
            const float dx = static_cast<float>(x) + 0.5f - half;
            const float dy = static_cast<float>(y) + 0.5f - half;
            reach = std::max(reach, std::sqrt(dx * dx + dy * dy) / static_cast<float>(icon.width()));
        }
    }
    return reach;
}

TEST(AppIcon, EachShapeFillsItsSquareAsItsPlatformExpects) {
    const engine::Color background = engine::Camera().backgroundColor;
    const engine::Color clear{0, 0, 0, 0};
    struct Case {
        AppIconShape shape;
        bool clearCorners;
        float reachAtMost;
    };
    // A maskable icon keeps everything but its background inside the circle of 80 % of its side, which
    // every platform's mask leaves whole.
    for (const Case c : {Case{AppIconShape::Rounded, true, 0.5f}, Case{AppIconShape::Maskable, false, 0.4f},
                         Case{AppIconShape::Touch, false, 0.4f}}) {
        for (const int side : {32, 180, 192, 512}) {
            const Canvas icon = PaintAppIcon(side, c.shape);
            ASSERT_EQ(icon.width(), side);
            ASSERT_EQ(icon.height(), side);
            EXPECT_EQ(Near(icon.At(0, 0), clear), c.clearCorners) << side;
            EXPECT_TRUE(Near(icon.At(side / 2, side / 20), background)) << side;
            if (!c.clearCorners) {
                EXPECT_LE(Reach(icon, background), c.reachAtMost) << side;
            }
        }
    }
}

TEST(AppIcon, ShowsTheStartScreensTempleMedal) {
    const Canvas icon = PaintAppIcon(512, AppIconShape::Maskable);
    // The medal's face below its picture, its gold rim, and the picture's light columns in the middle.
    EXPECT_TRUE(Near(icon.At(256, 256 + 125), kAppMedal.color));
    int rim = 0;
    for (int x = 256 - 154; x < 256 - 136; ++x) rim += Near(icon.At(x, 256), ui::kPanelRim, 8) ? 1 : 0;
    EXPECT_GE(rim, 12);
    int light = 0;
    for (int x = 256 - 60; x < 256 + 60; ++x) {
        const engine::Color c = icon.At(x, 256);
        light += c.r + c.g + c.b > 600 ? 1 : 0;
    }
    EXPECT_GE(light, 30);
}

}  // namespace
}  // namespace epochs::drawing
