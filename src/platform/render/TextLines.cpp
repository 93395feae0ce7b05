/*
 * Splits tagged text into word tokens, deals them out to lines, then joins each line's tokens into
 * coloured pieces with measured positions. Widths come from the caller's function, so nothing here
 * depends on a font library.
 */
#include "platform/render/TextLines.hpp"

#include <utility>

#include "platform/render/RichText.hpp"

namespace epochs::render {

namespace {

struct Token {
    std::string text;
    engine::Color color;
    bool lineBreak = false;
};

// Words with the spaces that follow them, and line breaks.
std::vector<Token> Tokens(std::string_view text, engine::Color base) {
    // "a  b\nc" gives "a  ", "b", a break and "c". A colour change also ends a token, even inside
    // a word.
    std::vector<Token> tokens;
    for (const TextRun& run : ParseRichText(text)) {
        const engine::Color color = run.color.value_or(base);
        std::string word;
        for (char c : run.text) {
            if (c == '\n') {
                if (!word.empty()) tokens.push_back({word, color});
                word.clear();
                tokens.push_back({"", color, true});
                continue;
            }
            if (c != ' ' && !word.empty() && word.back() == ' ') {
                tokens.push_back({word, color});
                word.clear();
            }
            word += c;
        }
        if (!word.empty()) tokens.push_back({word, color});
    }
    return tokens;
}

std::string WithoutTrailingSpaces(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, engine::Color base, bool wrap, float maxWidth,
                                 const std::function<int(const std::string&)>& widthOf) {
    const std::vector<Token> tokens = Tokens(text, base);
    // Starts with one line, so even empty text yields a line. The pointers refer into `tokens`,
    // which must not change while they are used.
    std::vector<std::vector<const Token*>> words(1);
    int lineWidth = 0;
    for (const Token& token : tokens) {
        if (token.lineBreak) {
            words.emplace_back();
            lineWidth = 0;
            continue;
        }
        const int width = widthOf(token.text);
        // The first token of a line is placed whatever its width, so an overlong word overflows
        // rather than leaving an empty line. Trailing spaces don't count towards the limit, though
        // they do push the next word along.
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
            // Measured again after joining, because kerning can make a piece differ from the sum
            // of its words.
            piece.width = widthOf(piece.text);
            x += static_cast<float>(piece.width);
        }
        lines[l].width = x;
    }
    return lines;
}

}  // namespace epochs::render
