// SPDX-License-Identifier: MIT
#include "platform/drawing/RichText.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace epochs::drawing {
namespace {

// Checks how ParseRichText cuts a string into runs with an optional colour: well-formed tags leave
// the text and set the colour, malformed ones stay in it as plain characters.
constexpr engine::Color kRed{255, 0, 0, 255};

TEST(RichText, SplitsAtColourTags) {
    struct Case {
        std::string text;
        std::vector<TextRun> runs;
    };
    // Six hex digits give an opaque colour, while eight carry alpha last, so 80 becomes 128. Tags
    // nest: the first closing tag returns "d" to the outer red, and the second returns "e" to no
    // colour. Empty text gives no runs at all.
    const std::vector<Case> cases = {
        {"plain", {{"plain", std::nullopt}}},
        {"", {}},
        // The food counter: the count, then the cost in red.
        {"15 <color=#FF0000>(-1)</color>", {{"15 ", std::nullopt}, {"(-1)", kRed}}},
        {"<color=#00FF0080>half</color>", {{"half", engine::Color{0, 255, 0, 128}}}},
        {"a<color=#FF0000>b<color=#0000FF>c</color>d</color>e",
         {{"a", std::nullopt},
          {"b", kRed},
          {"c", engine::Color{0, 0, 255, 255}},
          {"d", kRed},
          {"e", std::nullopt}}},
        // An unclosed tag colours the rest.
        {"x<color=#FF0000>y", {{"x", std::nullopt}, {"y", kRed}}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseRichText(c.text), c.runs) << c.text;
}

TEST(RichText, KeepsWhatIsNotAWellFormedTagAsText) {
    const std::vector<std::string> texts = {"<color=#GG0000>x", "<color=#FF00>x", "<color=red>x",
                                            "a </color> b",     "<color=#FF0000", "1 < 2 > 0"};
    for (const std::string& text : texts) {
        // The runs are joined before comparing, so the parser is free to split such text anywhere
        // as long as no character is lost.
        std::string joined;
        for (const TextRun& run : ParseRichText(text)) {
            EXPECT_FALSE(run.color.has_value()) << text;
            joined += run.text;
        }
        EXPECT_EQ(joined, text);
    }
}

}  // namespace
}  // namespace epochs::drawing
