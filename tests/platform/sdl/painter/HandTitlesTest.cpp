// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game/language/Catalogue.hpp"
#include "game/skills/TechnologyData.hpp"
#include "platform/drawing/SpriteGeometry.hpp"
#include "platform/drawing/View.hpp"
#include "platform/sdl/painter/TextPainter.hpp"

namespace epochs::sdl {
namespace {

// The hand holds only some of its cards at a time, so every card's name of every language is measured
// here as the hand lays it: on one line under its card, in the smallest letters a phone 360 CSS pixels
// wide may show, within the label's box (two cards wide, the names standing on two rows by turns), so
// that neighbouring names never run together.
TEST(HandTitles, EveryNameOfEveryLanguageFitsUnderItsCardInAPhonesSmallestLetters) {
    if (!std::filesystem::exists(TextPainter::kRegularFont)) GTEST_SKIP() << "no DejaVu font";
    ASSERT_EQ(TTF_Init(), 0);
    const float scale = drawing::View::Fit(720, 1280).scale;
    constexpr float kTitleBoxWidth = 1.28f;  // the "Title" label of a hand card
    TTF_Font* font = TTF_OpenFont(TextPainter::kRegularFont,
                                  static_cast<int>(std::lround(drawing::kSmallestTextSize * scale)));
    ASSERT_NE(font, nullptr);
    for (const Language language : kLanguages) {
        Catalogue::Choose(language);
        std::vector<std::string> problems;
        for (const HandCardEntry& card : LoadHandCards(problems)) {
            int width = 0;
            TTF_SizeUTF8(font, card.title.c_str(), &width, nullptr);
            EXPECT_LE(static_cast<float>(width), kTitleBoxWidth * scale)
                << LanguageCode(language) << " " << card.title << ": " << width << " pixels";
        }
        EXPECT_TRUE(problems.empty());
    }
    Catalogue::Choose(Language::en);
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
}  // namespace epochs::sdl
