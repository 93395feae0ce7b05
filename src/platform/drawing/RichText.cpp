// SPDX-License-Identifier: MIT
#include "platform/drawing/RichText.hpp"

#include <charconv>
#include <cstdint>

namespace epochs::drawing {

namespace {

// Scans the text once, keeping the open colours on a stack and the letters not yet handed out in a
// buffer. A recognised tag first flushes the buffer under the colour in force and only then
// changes the stack.
constexpr std::string_view kOpen = "<color=#";
constexpr std::string_view kClose = "</color>";

std::optional<engine::Color> ParseHex(std::string_view hex) {
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::uint32_t value = 0;
    const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    // Parsing stops at the first character that is not a hex digit, so "12GG56" is caught by the
    // end check.
    if (ec != std::errc{} || end != hex.data() + hex.size()) return std::nullopt;
    // Six digits are moved up to make room for full opacity: 112233 becomes 112233FF.
    if (hex.size() == 6) value = (value << 8) | 0xFFu;
    return engine::Color{static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
                         static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

}  // namespace

std::vector<TextRun> ParseRichText(std::string_view text) {
    std::vector<TextRun> runs;
    std::vector<engine::Color> stack;
    std::string current;
    const auto flush = [&] {
        if (current.empty()) return;
        std::optional<engine::Color> color;
        if (!stack.empty()) color = stack.back();
        // Neighbouring stretches of equal colour join into one run, as when a nested tag repeats
        // the outer colour.
        if (!runs.empty() && runs.back().color == color) {
            runs.back().text += current;
        } else {
            runs.push_back({current, color});
        }
        current.clear();
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kOpen)) {
            const std::size_t end = rest.find('>');
            const auto color = end == std::string_view::npos
                                   ? std::nullopt
                                   : ParseHex(rest.substr(kOpen.size(), end - kOpen.size()));
            if (color) {
                flush();
                stack.push_back(*color);
                // `end` counts from `i`, where `rest` begins.
                i += end + 1;
                continue;
            }
        } else if (rest.starts_with(kClose) && !stack.empty()) {
            flush();
            stack.pop_back();
            i += kClose.size();
            continue;
        }
        // A malformed opening tag, or a closing tag with nothing open, goes through here letter by
        // letter.
        current += text[i];
        ++i;
    }
    // A colour left open lasts to the end of the text.
    flush();
    return runs;
}

}  // namespace epochs::drawing
