// SPDX-License-Identifier: MIT
#include "platform/drawing/TextLines.hpp"

#include <utility>

#include "platform/drawing/RichText.hpp"

namespace epochs::drawing {

namespace {

struct Token {
    std::string text;
    engine::Color color;
    bool lineBreak = false;
};

// The code point that starts at `at` and how many bytes it takes; a byte that starts none reads as
// itself, one byte long, so broken text still lays out.
std::pair<char32_t, std::size_t> CodePointAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    if (length <= 1 || at + length > text.size()) return {lead, 1};
    char32_t point = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {lead, 1};
        point = (point << 6) | (next & 0x3F);
    }
    return {point, length};
}

// A space a line may break at; the no-break ones (U+00A0, the figure space, the narrow one French puts
// before "!" and ":") hold their neighbours together.
bool BreakingSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) ||
           c == 0x205F || c == 0x3000;
}

bool Hyphen(char32_t c) {
    return c == U'-' || c == 0x2010;
}

bool WordLetter(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c != 0xD7 && c != 0xF7 && !BreakingSpace(c));
}

// Words with the spaces that follow them, and line breaks. A word also ends after a hyphen between
// letters ("Gratis-|Speer"), where a long compound may break as it does in print.
std::vector<Token> Tokens(std::string_view text, engine::Color base) {
    std::vector<Token> tokens;
    for (const TextRun& run : ParseRichText(text)) {
        const engine::Color color = run.color.value_or(base);
        std::string word;
        bool endsInSpace = false;
        char32_t previous = 0;
        char32_t beforePrevious = 0;
        for (std::size_t at = 0; at < run.text.size();) {
            const auto [c, length] = CodePointAt(run.text, at);
            const std::string_view bytes = std::string_view(run.text).substr(at, length);
            at += length;
            if (c == U'\n') {
                if (!word.empty()) tokens.push_back({word, color});
                word.clear();
                endsInSpace = false;
                previous = beforePrevious = 0;
                tokens.push_back({"", color, true});
                continue;
            }
            const bool space = BreakingSpace(c);
            const bool afterHyphen = Hyphen(previous) && WordLetter(beforePrevious) && WordLetter(c);
            if (!space && !word.empty() && (endsInSpace || afterHyphen)) {
                tokens.push_back({word, color});
                word.clear();
            }
            word += bytes;
            endsInSpace = space;
            beforePrevious = previous;
            previous = c;
        }
        if (!word.empty()) tokens.push_back({word, color});
    }
    return tokens;
}

// Drops the breaking spaces at the end, whatever their width in bytes.
std::string WithoutTrailingSpaces(std::string text) {
    for (;;) {
        std::size_t start = text.size();
        while (start > 0 && (static_cast<unsigned char>(text[start - 1]) & 0xC0) == 0x80) --start;
        if (start == 0) return text;
        --start;
        const auto [c, length] = CodePointAt(text, start);
        if (start + length != text.size() || !BreakingSpace(c)) return text;
        text.resize(start);
    }
}

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, engine::Color base, bool wrap, float maxWidth,
                                 const std::function<int(const std::string&)>& widthOf) {
    const std::vector<Token> tokens = Tokens(text, base);
    std::vector<std::vector<const Token*>> words(1);
    int lineWidth = 0;
    for (const Token& token : tokens) {
        if (token.lineBreak) {
            words.emplace_back();
            lineWidth = 0;
            continue;
        }
        const int width = widthOf(token.text);
        if (wrap && !words.back().empty() &&
            static_cast<float>(lineWidth + widthOf(WithoutTrailingSpaces(token.text))) > maxWidth) {
            words.emplace_back();
            lineWidth = 0;
        }
        words.back().push_back(&token);
        lineWidth += width;
    }

    std::vector<TextLine> lines(words.size());
    for (std::size_t l = 0; l < words.size(); ++l) {
        std::vector<TextPiece>& pieces = lines[l].pieces;
        for (const Token* token : words[l]) {
            if (!pieces.empty() && pieces.back().color == token->color) {
                pieces.back().text += token->text;
            } else {
                pieces.push_back({token->text, token->color});
            }
        }
        if (!pieces.empty()) pieces.back().text = WithoutTrailingSpaces(std::move(pieces.back().text));
        float x = 0.0f;
        for (TextPiece& piece : pieces) {
            piece.x = x;
            piece.width = widthOf(piece.text);
            x += static_cast<float>(piece.width);
        }
        lines[l].width = x;
    }
    return lines;
}

}  // namespace epochs::drawing
