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
    std::string regular_;
    std::string bold_;
    std::map<std::pair<int, bool>, Font> fonts_;
    std::unordered_map<std::string, Block> blocks_;
    std::string key_;  // the look-up key being written, kept so that its memory is reused
    std::int64_t frame_ = 0;
};

}  // namespace epochs::sdl
