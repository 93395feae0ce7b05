// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/drawing/TextLines.hpp"

namespace epochs::drawing {
namespace {

// Ten pixels a letter, whatever its bytes, so a test reads widths as letter counts.
int Letters(const std::string& text) {
    int count = 0;
    for (const char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count * 10;
}

std::vector<std::string> Lines(const std::string& text, float width) {
    std::vector<std::string> lines;
    for (const TextLine& line : BreakLines(text, engine::Color{}, true, width, Letters)) {
        std::string joined;
        for (const TextPiece& piece : line.pieces) joined += piece.text;
        lines.push_back(joined);
    }
    return lines;
}

TEST(BreakLines, BreaksAtSpacesOfAnyWidthButNeverAtANoBreakSpace) {
    struct Case {
        std::string text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases{
        {"Über die Brücke", 100.0f, {"Über die", "Brücke"}},
        // U+2009 thin space and U+3000 ideographic space are places to break, and go at a line's end.
        {"Tours\u2009joués\u2009ici", 60.0f, {"Tours", "joués", "ici"}},
        {"a\u3000b", 10.0f, {"a", "b"}},
        // U+00A0 and U+202F keep "Famine !" and "Record :" whole.
        {"Quelle famine\u00a0!", 100.0f, {"Quelle", "famine\u00a0!"}},
        {"Record\u202f: 12", 90.0f, {"Record\u202f:", "12"}},
        // A hyphen between letters may end a line; one before a space or a digit does not break more.
        {"Gratis-Speer", 80.0f, {"Gratis-", "Speer"}},
        {"Nahrungs-, Industrie- oder", 120.0f, {"Nahrungs-,", "Industrie-", "oder"}},
        {"-5 food", 30.0f, {"-5", "food"}},
        // A broken byte is laid out as itself and breaks nothing.
        {std::string("ab\xC3 cd"), 30.0f, {std::string("ab\xC3"), "cd"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text;
}

TEST(BreakLines, AnEnglishLineBreaksAsItAlwaysDid) {
    EXPECT_EQ(Lines("Drag the food card down one cell.", 150.0f),
              (std::vector<std::string>{"Drag the food", "card down one", "cell."}));
    EXPECT_EQ(Lines("one  two", 40.0f), (std::vector<std::string>{"one", "two"}));
}

}  // namespace
}  // namespace epochs::drawing
