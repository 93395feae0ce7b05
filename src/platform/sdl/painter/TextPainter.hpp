// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Drawing.hpp"
#include "engine/FileAccess.hpp"
#include "platform/drawing/View.hpp"

namespace engine {
class Log;
}

namespace epochs::sdl {

// A text as it is to be drawn, in pixels.
struct TextLook {
    std::string text;        // may carry colour tags
    drawing::PixelRect box;  // the text is centred in it vertically and aligned in it horizontally
    int em = 0;              // the letters' size
    engine::Color color;
    engine::Sprite::Align align = engine::Sprite::Align::Center;
    bool bold = false;
    bool wrap = false;  // break lines to fit `box.w`
    friend bool operator==(const TextLook&, const TextLook&) = default;
};

// What a text's layout is made from, to find it again: its words, and the rest as two plain numbers
// (letter size, weight, alignment, the width it wraps to, colour) with a field of their own each, so two
// keys are equal only when their layouts are. Looked up for every text drawn: nothing is written out to
// look it up, and the words are hashed once and compared only on a match.
struct TextKey {
    std::uint64_t style = 0;  // colour, alignment, weight, whether it wraps
    std::uint64_t size = 0;   // letter size and the width it wraps to
    std::string_view text;

    static TextKey Of(const TextLook& look);
    friend bool operator==(const TextKey&, const TextKey&) = default;
};

// Draws text in the DejaVu font with SDL_ttf. Without the font it draws nothing and says so once in
// the log. Laid-out text is kept as textures, so that drawing it again costs only copies.
class TextPainter {
  public:
    static constexpr const char* kRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    // Bold text falls back to the regular font when the bold one is missing.
    TextPainter(SDL_Renderer* renderer, engine::Log* log, const char* regularFont = kRegularFont,
                const char* boldFont = kBoldFont);
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;
    ~TextPainter();

    bool available() const { return !regular_.empty(); }
    // The pixels the text covers; empty when it draws nothing.
    SDL_Rect Bounds(const TextLook& look);
    void Draw(const TextLook& look);
    // Lets go of the texts drawn least lately once too many are kept.
    void EndFrame();

  private:
    struct Piece {
        SDL_Texture* texture = nullptr;
        float x = 0.0f;  // from the anchor: the box's left, centre or right; and its vertical middle
        float y = 0.0f;
        int w = 0;
        int h = 0;
        std::uint8_t alpha = 255;  // of its colour tag; the request's alpha multiplies it
    };
    struct Block {
        std::vector<Piece> pieces;
        std::int64_t lastUsed = 0;
    };
    // A key kept in the map owns its words; one to look up only views them.
    struct KeptKey {
        std::uint64_t style = 0;
        std::uint64_t size = 0;
        std::string text;
        TextKey View() const { return {style, size, text}; }
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const TextKey& key) const;
        std::size_t operator()(const KeptKey& key) const { return (*this)(key.View()); }
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const TextKey& a, const KeptKey& b) const { return a == b.View(); }
        bool operator()(const KeptKey& a, const TextKey& b) const { return a.View() == b; }
        bool operator()(const KeptKey& a, const KeptKey& b) const { return a.View() == b.View(); }
    };
    struct Font {
        TTF_Font* font = nullptr;
        std::int64_t lastUsed = 0;
    };

    TTF_Font* FontFor(int pixels, bool bold);
    Block LayOut(const TextLook& look);
    // The laid-out text, kept while it is drawn; null when there is nothing to draw.
    const Block* Prepare(const TextLook& look);
    static drawing::PixelPoint Anchor(const TextLook& look);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    engine::MappedFile regular_;
    engine::MappedFile bold_;
    std::map<std::pair<int, bool>, Font> fonts_;
    std::unordered_map<KeptKey, Block, KeyHash, KeyEqual> blocks_;
    std::int64_t frame_ = 0;
};

}  // namespace epochs::sdl
