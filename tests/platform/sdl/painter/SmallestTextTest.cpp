// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "game/language/Catalogue.hpp"
#include "platform/drawing/DrawList.hpp"
#include "platform/drawing/SpriteGeometry.hpp"
#include "platform/drawing/TextLines.hpp"
#include "platform/headless/HeadlessGame.hpp"
#include "platform/sdl/painter/ScreenPlay.hpp"
#include "platform/sdl/painter/TextPainter.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::sdl {
namespace {

// The narrowest phone the page is made for: 360 CSS pixels across, two device pixels to each.
constexpr int kPhoneWidth = 720;
constexpr int kPhoneHeight = 1280;
constexpr int kPixelRatio = 2;
// The smallest letters a phone's text may have, in CSS pixels.
constexpr int kSmallestCssPixels = 12;
// What the painters draw no letters for.
constexpr int kLeftOutEm = 3;

// Between them, every kind of text the game shows: counters and badges, the hand's labels and costs,
// the panels, the menu, the dialogs, the lesson, a hint, an explanation, a banner and a cloud's level.
const std::vector<Screen> kScreens{
    {"start", "", "frames 40"},
    {"game", "game", "wait 4"},
    {"levels", "levels", "wait 4"},
    {"technologies", "panel", "wait 4\ndrag 0 7 0 6\nwait 3"},
    {"restart", "game", "wait 4\nclick RestartMenu\nwait 1"},
    {"settings", "game", "wait 4\nclick Settings\nwait 1"},
    {"lost", "lose", "wait 4\ndrag 0 7 1 7\nwait 3"},
    {"lesson", "", "wait 3.2"},
    {"lessonPanel", "", "wait 3.2\ndrag 1 4 1 5\nwait 4"},
    {"hint", "panel", "wait 4\ndrag 0 7 0 6\nwait 3\nclick Carts\nwait 3.25"},
    {"explanation", "game", "wait 4\npress-hand craft\nwait 1"},
    {"banner", "game", "wait 4\nkey T\nwait 1.5"},
    {"statistics", "lose", "wait 4\nclick Settings\nwait 1\nclick StatisticsButton\nwait 1"},
    {"dailyQuestion", "lose",
     "wait 4\nclick Settings\nwait 1\nclick StatisticsButton\nwait 1\nclick DailyGame\nwait 1"},
};

struct SmallText {
    std::string screen;
    std::string object;
    std::string text;
    float cssPixels;
    float askedCssPixels;
};

class SmallestText : public ::testing::TestWithParam<Language> {
  protected:
    void SetUp() override {
        surface.reset(
            SDL_CreateRGBSurfaceWithFormat(0, kPhoneWidth, kPhoneHeight, 32, SDL_PIXELFORMAT_ARGB8888));
        renderer.reset(SDL_CreateSoftwareRenderer(surface.get()));
        ASSERT_NE(renderer, nullptr);
    }
    void TearDown() override { Catalogue::Choose(Language::en); }

    // Plays the screen and gives every text on it drawn smaller than the smallest a phone may show, at
    // the size the painter draws it: the size asked for, shrunk to its box where it shrinks.
    std::vector<SmallText> Small(const Screen& screen, TextPainter& painter) {
        Catalogue::Choose(GetParam());
        epochs::testing::TempFolder folder;
        const auto played = PlayScreen(screen, folder.path());
        headless::HeadlessGame& game = *played;

        const drawing::View world = drawing::View::Fit(kPhoneWidth, kPhoneHeight);
        const drawing::View fixed = drawing::View::Fit(kPhoneWidth, kPhoneHeight);
        std::vector<SmallText> small;
        for (const drawing::DrawItem& item : drawing::DescribeFrame(game.world()).items) {
            const engine::Sprite& sprite = *item.sprite;
            if (sprite.text.empty() || sprite.textColor.a == 0) continue;
            const drawing::SpriteGeometry g =
                drawing::MeasureSprite(item, sprite.screenSpace ? fixed : world);
            TextLook look{sprite.text,      g.box,           g.em,           sprite.textColor,
                          sprite.textAlign, sprite.boldText, sprite.wrapText};
            int width = painter.Bounds(look).w;
            if (drawing::FitsItsBox(sprite)) {
                look.em = drawing::FittedEm(look.em, look.box.w, width, g.smallestEm, [&](int em) {
                    look.em = em;
                    return painter.Bounds(look).w;
                });
                width = painter.Bounds(look).w;
                if (!look.wrap && drawing::Overruns(width, look.box.w)) {
                    look.wrap = true;
                    const SDL_Rect wrapped = painter.Bounds(look);
                    width = wrapped.w;
                    if (drawing::Overruns(wrapped.w, look.box.w) ||
                        drawing::Overruns(wrapped.h, look.box.h)) {
                        look.wrap = false;
                        look.em =
                            drawing::FittedEm(look.em, look.box.w, painter.Bounds(look).w, 0, [&](int em) {
                                look.em = em;
                                return painter.Bounds(look).w;
                            });
                        width = painter.Bounds(look).w;
                    }
                }
                if (drawing::Overruns(width, look.box.w))
                    small.push_back({screen.name, sprite.gameObject().name(), sprite.text, -1.0f, 0.0f});
            }
            // The painter leaves out letters too small to read at all: a text scaled down to nothing
            // while it grows in or shrinks away.
            if (g.em < kLeftOutEm) continue;
            const float css = static_cast<float>(look.em) / kPixelRatio;
            if (css < kSmallestCssPixels)
                small.push_back({screen.name, sprite.gameObject().name(), sprite.text, css,
                                 static_cast<float>(g.em) / kPixelRatio});
        }
        return small;
    }

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{nullptr, &SDL_FreeSurface};
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, &SDL_DestroyRenderer};
};

// On a phone 360 CSS pixels wide no text is smaller than 12 CSS pixels, in any language: the labels
// under the hand's cards, their costs, the badges and the texts shrunk to their boxes among them; and
// a text that shrinks to its box stays in it, in lines where its letters would otherwise be smaller.
TEST_P(SmallestText, NoTextOnA360PixelPhoneIsUnder12CssPixels) {
    if (!std::filesystem::exists(TextPainter::kRegularFont)) GTEST_SKIP() << "no DejaVu font";
    TextPainter painter(renderer.get(), nullptr);
    for (const Screen& screen : kScreens) {
        for (const SmallText& text : Small(screen, painter)) {
            ADD_FAILURE() << LanguageCode(GetParam()) << " " << text.screen << ": " << text.object << " \""
                          << text.text << "\" "
                          << (text.cssPixels < 0.0f
                                  ? "runs out of its box at the smallest letters"
                                  : "at " + std::to_string(text.cssPixels) + " CSS px (asked for " +
                                        std::to_string(text.askedCssPixels) + ")");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EachLanguage, SmallestText, ::testing::ValuesIn(kLanguages), [](const auto& info) {
    std::string name(LanguageCode(info.param));
    std::erase(name, '-');
    return name;
});

}  // namespace
}  // namespace epochs::sdl
