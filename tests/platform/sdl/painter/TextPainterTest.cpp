// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/TextPainter.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/headless/RecordingServices.hpp"

namespace epochs::sdl {
namespace {

// Checks how TextPainter measures and places text, on a software renderer that draws into a 400 by
// 300 surface in memory, so no window is needed. Look builds a request, Bounds returns the
// rectangle its letters would cover, and the tests compare those rectangles with the box or with
// each other. Tests that need real letters skip themselves when the regular font file is absent,
// while the missing-font test and the key comparisons run without it. Each test gets a new surface
// and renderer from SetUp, and its painters borrow that renderer.
class TextPainterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        surface.reset(SDL_CreateRGBSurfaceWithFormat(0, 400, 300, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_NE(renderer, nullptr);
    }
    // Letter size 20, opaque white and regular weight are fixed here, so two looks differ only in
    // words, box, alignment and wrapping unless a test edits the result.
    static TextLook Look(std::string text, drawing::PixelRect box,
                         engine::Sprite::Align align = engine::Sprite::Align::Center, bool wrap = false) {
        return {std::move(text), box, 20, {255, 255, 255, 255}, align, false, wrap};
    }
    static bool HaveFont() { return std::filesystem::exists(TextPainter::kRegularFont); }

    // Declared before the renderer because members are destroyed in reverse order: the renderer
    // goes first, while the surface it draws into still exists.
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, &SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, &SDL_DestroyRenderer};
};

TEST_F(TextPainterTest, WithoutTheFontTextIsLeftOutAndTheLogToldOnce) {
    headless::RecordingLog log;
    TextPainter first(renderer.get(), &log, "/no/such/font.ttf", "/no/such/bold.ttf");
    TextPainter second(renderer.get(), &log, "/no/such/font.ttf", "/no/such/bold.ttf");
    EXPECT_FALSE(first.available());
    // Two painters, each given two missing paths, leave a single line, so the notice is neither
    // per painter nor per file.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("/no/such/font.ttf"), std::string::npos) << log.lines[0];
    const TextLook look = Look("hello", {0, 0, 400, 300});
    EXPECT_EQ(first.Bounds(look).w, 0);
    first.Draw(look);
    // SDL may hold draw commands in a queue; without the flush the pixels could still be untouched
    // although something had been drawn.
    SDL_RenderFlush(renderer.get());
    const auto* pixels = static_cast<const std::uint32_t*>(surface->pixels);
    // SDL hands out a new surface filled with zeros, so a non-zero pixel means something was
    // drawn. A row is 400 * 4 = 1600 bytes with no padding, which lets one index run over all the
    // rows.
    for (int i = 0; i < 400 * 300; ++i) ASSERT_EQ(pixels[i], 0u);
}

TEST_F(TextPainterTest, AlignsWithinTheBoxAndCentresVertically) {
    if (!HaveFont()) GTEST_SKIP() << "no DejaVu font";
    TextPainter painter(renderer.get(), nullptr);
    const drawing::PixelRect box{100, 100, 200, 60};
    const SDL_Rect left = painter.Bounds(Look("Era", box, engine::Sprite::Align::Left));
    const SDL_Rect right = painter.Bounds(Look("Era", box, engine::Sprite::Align::Right));
    const SDL_Rect centre = painter.Bounds(Look("Era", box));
    EXPECT_EQ(left.x, 100);
    EXPECT_EQ(right.x + right.w, 300);
    // The box spans 100 to 300 across and 100 to 160 down, so its middle is (200, 130). Halving an
    // odd width or height loses half a pixel, hence the tolerance of 1.
    EXPECT_NEAR(centre.x + centre.w / 2, 200, 1);
    EXPECT_NEAR(centre.y + centre.h / 2, 130, 1);
    EXPECT_EQ(left.w, right.w);
}

TEST_F(TextPainterTest, WrappingBreaksAtSpacesToFitTheWidth) {
    if (!HaveFont()) GTEST_SKIP() << "no DejaVu font";
    TextPainter painter(renderer.get(), nullptr);
    const std::string text = "Cards of the same kind and level merge when three touch";
    const drawing::PixelRect box{50, 50, 150, 200};
    const SDL_Rect oneLine = painter.Bounds(Look(text, box));
    const SDL_Rect wrapped = painter.Bounds(Look(text, box, engine::Sprite::Align::Center, true));
    // Proves that the sentence overflows the 150 pixel box on one line; otherwise the wrapped text
    // could fit without a single break.
    EXPECT_GT(oneLine.w, 150);
    EXPECT_LE(wrapped.w, 150);
    EXPECT_GE(wrapped.h, 3 * oneLine.h);
    // A newline breaks the line whether or not it wraps.
    EXPECT_GE(painter.Bounds(Look("a\nb", box)).h, 2 * painter.Bounds(Look("a", box)).h - 2);
}

TEST_F(TextPainterTest, TransparentOrEmptyTextDrawsNothing) {
    if (!HaveFont()) GTEST_SKIP() << "no DejaVu font";
    TextPainter painter(renderer.get(), nullptr);
    TextLook look = Look("", {0, 0, 400, 300});
    EXPECT_EQ(painter.Bounds(look).w, 0);
    look.text = "ghost";
    // The words alone would have a width, so the zero below comes from the alpha.
    look.color.a = 0;
    EXPECT_EQ(painter.Bounds(look).w, 0);
}

// A text is found again by its words and by whatever else its layout is made from, and by nothing else.
TEST_F(TextPainterTest, ALayoutIsFoundAgainOnlyForTheSameWordsAndLook) {
    const TextLook base{
        "Bronze Age", {10, 10, 200, 40}, 20, {250, 240, 230, 255}, engine::Sprite::Align::Left, false, false};
    // Changes a copy and leaves the base as it was, so each case departs from it only by what its
    // own change sets.
    const auto varied = [&](auto&& change) {
        TextLook look = base;
        change(look);
        return look;
    };
    struct Case {
        const char* what;
        TextLook look;
        bool sameLayout;
    };
    const Case cases[] = {
        {"other words", varied([](TextLook& l) { l.text = "Iron Age"; }), false},
        {"one letter more", varied([](TextLook& l) { l.text = "Bronze Ages"; }), false},
        {"the words in another order", varied([](TextLook& l) { l.text = "Age Bronze"; }), false},
        {"a colour tag", varied([](TextLook& l) { l.text = "<color=#ff0000>Bronze</color> Age"; }), false},
        {"larger letters", varied([](TextLook& l) { l.em = 21; }), false},
        {"bold", varied([](TextLook& l) { l.bold = true; }), false},
        {"centred", varied([](TextLook& l) { l.align = engine::Sprite::Align::Center; }), false},
        {"wrapped", varied([](TextLook& l) { l.wrap = true; }), false},
        {"another colour", varied([](TextLook& l) {
             // Only blue moves, from 230 to 231: the smallest step in a colour must already give
             // another layout.
             l.color = {250, 240, 231, 255};
         }),
         false},
        {"elsewhere", varied([](TextLook& l) {
             // Position and height change while the width stays 200; where the text stands is
             // worked out apart from the layout that is kept.
             l.box = {90, 70, 200, 30};
         }),
         true},
        {"a wider box, not wrapped", varied([](TextLook& l) { l.box.w = 260; }), true},
        {"fainter", varied([](TextLook& l) { l.color.a = 100; }), true},
    };
    const TextKey baseKey = TextKey::Of(base);
    for (const Case& c : cases) EXPECT_EQ(TextKey::Of(c.look) == baseKey, c.sameLayout) << c.what;
    TextLook wrapped = base;
    wrapped.wrap = true;
    TextLook wrappedWider = wrapped;
    // Once a text wraps, the box width decides where its lines break, so even one pixel more must
    // give another key.
    wrappedWider.box.w += 1.0f;
    EXPECT_FALSE(TextKey::Of(wrapped) == TextKey::Of(wrappedWider));

    // The skip comes after the key comparisons, which need no font and so run on every machine.
    if (!HaveFont()) GTEST_SKIP() << "no DejaVu font";
    // Drawn one after another with the layouts kept, each covers what it covers with nothing kept.
    TextPainter kept(renderer.get(), nullptr);
    // Asked for first, so that a later look wrongly taken for the base would get the base's
    // rectangle and differ from the fresh painter's.
    kept.Bounds(base);
    for (const Case& c : cases) {
        TextPainter fresh(renderer.get(), nullptr);
        const SDL_Rect a = kept.Bounds(c.look);
        const SDL_Rect b = fresh.Bounds(c.look);
        EXPECT_TRUE(SDL_RectEquals(&a, &b)) << c.what;
    }
}

}  // namespace
}  // namespace epochs::sdl
