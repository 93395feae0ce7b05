// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "game/language/Catalogue.hpp"
#include "game/skills/TechnologyData.hpp"
#include "platform/drawing/TextLines.hpp"
#include "platform/drawing/View.hpp"
#include "platform/sdl/painter/Screenshot.hpp"
#include "platform/sdl/painter/TextPainter.hpp"

namespace epochs::sdl {
namespace {

// A technology's line sits under its name on a button two lines high; the panel offers only a few of
// the 44 at a time, so each language's every line is laid out here as the panel lays it: DejaVu at the
// screenshot's size, wrapped to the line's box.
TEST(TechnologyLines, EveryLineOfEveryLanguageTakesAtMostTwoLinesOfItsButton) {
    if (!std::filesystem::exists(TextPainter::kRegularFont)) GTEST_SKIP() << "no DejaVu font";
    ASSERT_EQ(TTF_Init(), 0);
    const float scale = drawing::View::Fit(kScreenshotWidth, kScreenshotHeight).scale;
    constexpr float kLineBoxWidth = 3.6f;  // the "Text" label of a technology button
    constexpr float kLineTextSize = 0.18f;
    TTF_Font* font =
        TTF_OpenFont(TextPainter::kRegularFont, static_cast<int>(std::lround(kLineTextSize * scale)));
    ASSERT_NE(font, nullptr);
    const auto width = [font](const std::string& text) {
        int w = 0;
        TTF_SizeUTF8(font, text.c_str(), &w, nullptr);
        return w;
    };
    for (const Language language : kLanguages) {
        Catalogue::Choose(language);
        std::vector<std::string> problems;
        for (const auto& era : LoadTechnologies(problems).eras) {
            for (const TechnologyEntry& entry : era) {
                const auto lines =
                    drawing::BreakLines(entry.text, engine::Color{}, true, kLineBoxWidth * scale, width);
                EXPECT_LE(lines.size(), 2u)
                    << LanguageCode(language) << " " << entry.name << ": " << entry.text;
                for (const drawing::TextLine& line : lines)
                    EXPECT_LE(line.width, kLineBoxWidth * scale)
                        << LanguageCode(language) << " " << entry.name;
            }
        }
        EXPECT_TRUE(problems.empty());
    }
    Catalogue::Choose(Language::en);
    TTF_CloseFont(font);
    TTF_Quit();
}

}  // namespace
}  // namespace epochs::sdl
