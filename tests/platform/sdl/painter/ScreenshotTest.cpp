// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/Screenshot.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/World.hpp"
#include "platform/sdl/painter/PictureProbe.hpp"

namespace epochs::sdl {
namespace {

using testing::PictureFolder;
using testing::PictureProbe;

// What a default camera clears to; the tests that add no camera to the world expect it behind
// their sprites.
const engine::Color kBackground = engine::Camera().backgroundColor;
constexpr engine::Color kLetterbox{14, 15, 19, 255};

// Tests fill the world through Place, then call Take to save it and read the file back, so what
// they check is the written picture. GoogleTest builds a new fixture for each test, so no sprite
// or file carries over.
class Screenshot : public ::testing::Test {
  protected:
    // Puts one sprite on an object of its own and returns it, so a test can set further fields.
    // Changes count only if made before Take.
    engine::Sprite& Place(engine::Vec3 at, engine::Color color, engine::Vec3 size = {1.0f, 1.0f, 0.0f},
                          engine::Sprite::Shape shape = engine::Sprite::Shape::Rectangle) {
        auto& object = world.CreateObject("sprite");
        object.setPosition(at);
        auto& sprite = object.AddComponent<engine::Sprite>();
        sprite.shape = shape;
        sprite.color = color;
        sprite.size = size;
        return sprite;
    }
    // Writes to the same file name each time. The probe keeps its own copy of the pixels, so it
    // does not depend on the file afterwards. A failed save is reported, but a probe is still
    // returned.
    PictureProbe Take(int width = kScreenshotWidth, int height = kScreenshotHeight) {
        const std::filesystem::path file = folder.File("shot.png");
        const std::string error = SaveScreenshot(world, file, nullptr, width, height);
        EXPECT_EQ(error, "");
        return PictureProbe(file);
    }

    engine::World world;
    PictureFolder folder;
};

TEST_F(Screenshot, EachShapeShowsItsColourWhereItStandsOnTheBackground) {
    using Shape = engine::Sprite::Shape;
    struct Case {
        Shape shape;
        engine::Vec3 at;
        engine::Color color;
        bool cornerFilled;
    };
    const Case cases[] = {
        {Shape::Rectangle, {-1.5f, 2.0f, 0.0f}, {200, 30, 30, 255}, true},
        {Shape::RoundedRectangle, {1.5f, 2.0f, 0.0f}, {30, 200, 30, 255}, false},
        {Shape::Circle, {0.0f, -2.0f, 0.0f}, {30, 30, 200, 255}, false},
    };
    // The radius is set on all three shapes, yet the plain rectangle is expected to keep its
    // corners filled.
    for (const Case& c : cases) Place(c.at, c.color, {1.0f, 1.0f, 0.0f}, c.shape).cornerRadius = 0.3f;

    const PictureProbe shot = Take();
    ASSERT_TRUE(shot.loaded());
    EXPECT_EQ(shot.width(), kScreenshotWidth);
    EXPECT_EQ(shot.height(), kScreenshotHeight);
    for (const Case& c : cases) {
        EXPECT_EQ(shot.AtWorld(c.at), c.color) << static_cast<int>(c.shape);
        // A point 0.02 inside the corner of the unit box. The rounded corner's arc is centred 0.2
        // from the middle, so the point is about 0.40 away from it, beyond the radius of 0.3. From
        // the circle's centre it is about 0.68 away, beyond 0.5.
        const engine::Color corner = shot.AtWorld(c.at + engine::Vec3{-0.48f, 0.48f, 0.0f});
        EXPECT_EQ(corner, c.cornerFilled ? c.color : kBackground) << static_cast<int>(c.shape);
    }
    EXPECT_EQ(shot.AtWorld({0.0f, 4.0f, 0.0f}), kBackground);
}

TEST_F(Screenshot, AHigherSortingGroupCoversWhateverWasPlacedLater) {
    auto& front = Place({0.0f, 0.0f, 0.0f}, {250, 200, 0, 255});
    front.gameObject().AddComponent<engine::SortingGroup>().sortingOrder = 18;
    // Spans x from -0.2 to 0.8 and the front sprite from -0.5 to 0.5. So 0.2 lies in both and
    // shows which one is on top, while 0.7 lies in this one alone and proves that it was drawn.
    Place({0.3f, 0.0f, 0.0f}, {0, 100, 250, 255});

    const PictureProbe shot = Take();
    EXPECT_EQ(shot.AtWorld({0.2f, 0.0f, 0.0f}), (engine::Color{250, 200, 0, 255}));
    EXPECT_EQ(shot.AtWorld({0.7f, 0.0f, 0.0f}), (engine::Color{0, 100, 250, 255}));
}

TEST_F(Screenshot, HiddenObjectsAndScaledAwaySpritesAreNotDrawn) {
    Place({-1.0f, 0.0f, 0.0f}, {250, 0, 0, 255}).gameObject().SetActive(false);
    // The object stays active, but a scale of zero leaves its sprite no area.
    Place({1.0f, 0.0f, 0.0f}, {250, 0, 0, 255}).gameObject().setLocalScale({0.0f, 0.0f, 1.0f});

    const PictureProbe shot = Take();
    EXPECT_EQ(shot.AtWorld({-1.0f, 0.0f, 0.0f}), kBackground);
    EXPECT_EQ(shot.AtWorld({1.0f, 0.0f, 0.0f}), kBackground);
}

TEST_F(Screenshot, ASquareOutputIsLetterboxed) {
    Place({0.0f, 0.0f, 0.0f}, {250, 250, 250, 255});
    const PictureProbe shot = Take(480, 480);
    // Columns 5 and 474 are equally far from their edges in a picture 480 wide, so the bars must
    // stand on both sides.
    EXPECT_EQ(shot.At(5, 240), kLetterbox);
    EXPECT_EQ(shot.At(474, 240), kLetterbox);
    EXPECT_EQ(shot.At(240, 240), (engine::Color{250, 250, 250, 255}));
    // Near the top edge the background shows, so there is no bar above: the view fills the whole
    // height.
    EXPECT_EQ(shot.At(240, 5), kBackground);
}

TEST_F(Screenshot, TheCameraMovesTheWorldButNotTheScreenSpaceSprites) {
    auto& camera = world.CreateObject("camera");
    camera.setPosition({1.0f, 0.5f, 0.0f});
    camera.AddComponent<engine::Camera>().backgroundColor = {10, 60, 10, 255};
    Place({1.0f, 0.5f, 0.0f}, {250, 0, 0, 255}, {0.4f, 0.4f, 0.0f});
    // If the camera moved this sprite too, it would appear at -1, 2.5, and with a size of 0.4 it
    // would not reach the point checked below.
    Place({0.0f, 3.0f, 0.0f}, {0, 0, 250, 255}, {0.4f, 0.4f, 0.0f}).screenSpace = true;

    const PictureProbe shot = Take();
    // The red sprite stands where the camera does, so it is looked up by pixel in the middle of
    // the picture, without going through View::Fit.
    EXPECT_EQ(shot.At(270, 480), (engine::Color{250, 0, 0, 255}));
    EXPECT_EQ(shot.AtWorld({0.0f, 3.0f, 0.0f}), (engine::Color{0, 0, 250, 255}));
    EXPECT_EQ(shot.AtWorld({-2.0f, -4.0f, 0.0f}), (engine::Color{10, 60, 10, 255}));
}

TEST_F(Screenshot, AnOutlineFramesTheFillAndAPartialFillShowsItsShare) {
    auto& framed = Place({0.0f, 2.0f, 0.0f}, {255, 255, 255, 255}, {2.0f, 1.0f, 0.0f});
    framed.outline = {200, 0, 200, 255};
    framed.outlineWidth = 0.1f;
    auto& bar = Place({0.0f, -2.0f, 0.0f}, {250, 180, 0, 255}, {4.0f, 0.4f, 0.0f},
                      engine::Sprite::Shape::RoundedRectangle);
    // The bar spans x from -2 to 2, so a quarter of it ends at -1. The point at -1.5 is in the
    // filled share; the one at 0.5 is past it and shows the background, not a paler bar.
    bar.fill = 0.25f;

    const PictureProbe shot = Take();
    EXPECT_EQ(shot.AtWorld({0.0f, 2.0f, 0.0f}), (engine::Color{255, 255, 255, 255}));
    // The box ends at -1 and the outline is 0.1 wide, drawn inwards, so -0.95 is the middle of the
    // line.
    EXPECT_EQ(shot.AtWorld({-0.95f, 2.0f, 0.0f}), (engine::Color{200, 0, 200, 255}));
    EXPECT_EQ(shot.AtWorld({-1.5f, -2.0f, 0.0f}), (engine::Color{250, 180, 0, 255}));
    EXPECT_EQ(shot.AtWorld({0.5f, -2.0f, 0.0f}), kBackground);
}

// Opaque fills replace what is under them and translucent ones blend with it, plain rectangles and the
// filled middles of large panels alike.
TEST_F(Screenshot, TranslucentFillsBlendAndOpaqueOnesCover) {
    using Shape = engine::Sprite::Shape;
    // Each shape gets its own stack of three sprites. The large one is 3.6 high and centred at 2
    // or -2, so it stops 0.2 short of the middle and the stacks do not touch.
    for (const auto& [shape, y] :
         {std::pair{Shape::Rectangle, 2.0f}, std::pair{Shape::RoundedRectangle, -2.0f}}) {
        Place({0.0f, y, 0.0f}, {0, 0, 200, 255}, {5.0f, 3.6f, 0.0f}, shape);
        Place({-1.2f, y, 0.0f}, {200, 0, 0, 128}, {2.6f, 2.6f, 0.0f}, shape);
        Place({1.8f, y, 0.0f}, {0, 200, 0, 255}, {1.0f, 1.0f, 0.0f}, shape);
    }
    const PictureProbe shot = Take();
    for (float y : {2.0f, -2.0f}) {
        // An alpha of 128 is about half: 200 red over 200 blue gives roughly 100 of each. The
        // tolerance of 3 allows for rounding.
        EXPECT_TRUE(PictureProbe::Near(shot.AtWorld({-1.2f, y, 0.0f}), {100, 0, 100, 255}, 3)) << y;
        EXPECT_EQ(shot.AtWorld({1.8f, y, 0.0f}), (engine::Color{0, 200, 0, 255})) << y;
        // The translucent sprite ends 1.3 above the centre, so 1.5 above it only the large blue
        // one is left.
        EXPECT_EQ(shot.AtWorld({0.0f, y + 1.5f, 0.0f}), (engine::Color{0, 0, 200, 255})) << y;
    }
}

TEST_F(Screenshot, APictureIsDrawnOverItsShape) {
    auto& card = Place({0.0f, 0.0f, 0.0f}, {40, 100, 200, 255}, {2.0f, 2.0f, 0.0f});
    card.icon = "human";
    card.iconSize = 1.0f;
    const PictureProbe shot = Take();
    // The person's head, white, in the upper middle; the card's colour beside it.
    EXPECT_EQ(shot.AtWorld({0.0f, 0.38f, 0.0f}), (engine::Color{255, 255, 255, 255}));
    // The icon is 1 unit wide and reaches 0.5 from the centre, so 0.8 is still on the card but
    // clear of the picture.
    EXPECT_EQ(shot.AtWorld({0.8f, 0.8f, 0.0f}), (engine::Color{40, 100, 200, 255}));
}

TEST_F(Screenshot, TextIsDrawnInItsOwnAndItsTaggedColours) {
    // The counts below depend on real glyphs, so a machine without this font skips the test
    // instead of failing it.
    if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"))
        GTEST_SKIP() << "no DejaVu font";
    constexpr engine::Color kBlack{0, 0, 0, 255};
    auto& label = Place({0.0f, 1.0f, 0.0f}, kBlack, {4.0f, 1.0f, 0.0f});
    label.text = "EPOCHS <color=#FF0000>(-1)</color>";
    label.textColor = {255, 255, 255, 255};
    label.textSize = 0.5f;
    label.boldText = true;

    const PictureProbe shot = Take();
    // "EPOCHS " fills the left half of the line, "(-1)" the right.
    EXPECT_GT(shot.CountNear({-0.8f, 1.0f, 0.0f}, 0.8f, 0.5f, {255, 255, 255, 255}), 200);
    EXPECT_EQ(shot.CountNear({-0.8f, 1.0f, 0.0f}, 0.8f, 0.5f, {255, 0, 0, 255}), 0);
    EXPECT_GT(shot.CountNear({1.3f, 1.0f, 0.0f}, 0.7f, 0.5f, {255, 0, 0, 255}), 50);
}

TEST_F(Screenshot, AFileThatCannotBeWrittenIsReported) {
    // The parent folder is never created, so the file cannot be opened for writing. The error must
    // name the file, as an empty string stands for success.
    const std::filesystem::path file = folder.File("missing-folder") / "shot.png";
    const std::string error = SaveScreenshot(world, file, nullptr);
    EXPECT_NE(error.find(file.string()), std::string::npos) << error;
    EXPECT_FALSE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace epochs::sdl
