// SPDX-License-Identifier: MIT
#include "platform/drawing/View.hpp"

#include <gtest/gtest.h>

namespace epochs::drawing {
namespace {

// Checks how View fits a 5.4 by 9.6 unit portrait frame into an output, and how it maps points
// between world units and pixels in both directions, with and without a camera offset.
TEST(View, LetterboxesThePortraitFrameIntoAnyOutput) {
    struct Case {
        int width, height;
        float scale, left, top;
    };
    // The tighter side sets the scale and the rest is split into equal bars. For 1920 by 1080 that
    // is 1080 / 9.6 = 112.5, a frame 607.5 wide, and (1920 - 607.5) / 2 = 656.25 on the left.
    const Case cases[] = {
        {540, 960, 100.0f, 0.0f, 0.0f},       // exactly 9:16
        {1920, 1080, 112.5f, 656.25f, 0.0f},  // landscape: bars left and right
        {540, 1200, 100.0f, 0.0f, 120.0f},    // taller than 9:16: bars above and below
        {1080, 1920, 200.0f, 0.0f, 0.0f},     // a high-DPI drawable of the same window
    };
    for (const Case& c : cases) {
        const View view = View::Fit(c.width, c.height);
        EXPECT_FLOAT_EQ(view.scale, c.scale) << c.width << "x" << c.height;
        EXPECT_NEAR(view.left, c.left, 1e-3f) << c.width << "x" << c.height;
        EXPECT_NEAR(view.top, c.top, 1e-3f) << c.width << "x" << c.height;
    }
}

TEST(View, MapsWorldUpToScreenDownAndBack) {
    const View view = View::Fit(540, 1200);
    const PixelPoint topLeft = view.ToScreen({-2.7f, 4.8f, 0.0f});
    EXPECT_FLOAT_EQ(topLeft.x, 0.0f);
    EXPECT_FLOAT_EQ(topLeft.y, 120.0f);
    const PixelPoint centre = view.ToScreen({});
    EXPECT_FLOAT_EQ(centre.x, 270.0f);
    EXPECT_FLOAT_EQ(centre.y, 600.0f);
    // At 100 pixels a unit, 75 to the right is 0.75, and 150 up the screen, a smaller y, is +1.5
    // in the world.
    const engine::Vec3 back = view.ToWorld(centre.x + 75.0f, centre.y - 150.0f);
    EXPECT_NEAR(back.x, 0.75f, 1e-5f);
    EXPECT_NEAR(back.y, 1.5f, 1e-5f);
}

TEST(View, ACameraMovesTheWorldTheOtherWay) {
    // The point the camera looks at lands in the middle of the output.
    const View view = View::Fit(540, 960, {0.5f, -0.25f, 0.0f});
    const PixelPoint centre = view.ToScreen({0.5f, -0.25f, 0.0f});
    EXPECT_FLOAT_EQ(centre.x, 270.0f);
    EXPECT_FLOAT_EQ(centre.y, 480.0f);
    const engine::Vec3 back = view.ToWorld(270.0f, 480.0f);
    EXPECT_NEAR(back.x, 0.5f, 1e-5f);
    EXPECT_NEAR(back.y, -0.25f, 1e-5f);
}

TEST(View, AnEmptyOutputStillGivesAUsableView) {
    const View view = View::Fit(0, 0);
    // At scale 0 no pixel could be mapped back to the world.
    EXPECT_GT(view.scale, 0.0f);
}

}  // namespace
}  // namespace epochs::drawing
