// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/TextPainter.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/FileAccess.hpp"
#include "engine/Services.hpp"
#include "platform/drawing/TextLines.hpp"

namespace epochs::sdl {

namespace {

// Above this many kept blocks EndFrame sweeps. The gap down to the number kept afterwards means
// that a sweep is not due again at the very next new text.
constexpr std::size_t kMostBlocks = 384;
// What a sweep aims for; blocks last used in the same frame as the oldest one kept stay too, so
// more may be left.
constexpr std::size_t kBlocksAfterSweep = 256;
// Fonts are needed only to lay out new text; one not used for this many frames is closed.
constexpr std::int64_t kKeepFontFrames = 120;

// The fonts are a few hundred kilobytes; anything past this is not a font to load whole.
constexpr std::size_t kMostFontBytes = 32 * 1024 * 1024;

// Mapped, not read: FreeType reads a few of a font's tables and the glyphs drawn, and reading the two
// fonts whole cost a millisecond and a half of every launch.
engine::MappedFile MapFont(const char* path) {
    return engine::MappedFile::Open(path, kMostFontBytes);
}

// Said once a run, however many painters are made (a screenshot makes one each time).
void SayNoText(engine::Log* log, std::string_view why) {
    // The flag is set only once something is written, so a painter without a log does not use up
    // the one message.
    static bool said = false;
    if (said || log == nullptr) return;
    said = true;
    log->Write("text: " + std::string(why) + "; drawing without text (install fonts-dejavu-core)");
}

int Width(TTF_Font* font, const std::string& text) {
    int w = 0;
    int h = 0;
    // A text that cannot be measured counts as having no width, and LayOut passes over pieces of
    // no width.
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

TextKey TextKey::Of(const TextLook& look) {
    TextKey key;
    // Blue takes bits 0 to 7, green 8 to 15, red 16 to 23, the alignment starts at 24, and weight
    // and wrapping are bits 32 and 33. Alpha is left out on purpose: Draw applies it to the
    // finished textures, so a text that fades keeps one layout.
    key.style = (static_cast<std::uint64_t>(look.color.r) << 16) |
                (static_cast<std::uint64_t>(look.color.g) << 8) | look.color.b |
                (static_cast<std::uint64_t>(look.align) << 24) |
                (static_cast<std::uint64_t>(look.bold) << 32) | (static_cast<std::uint64_t>(look.wrap) << 33);
    // Only a wrapped text's layout depends on its box's width, and only in whole pixels.
    const std::int32_t wrapWidth = look.wrap ? static_cast<std::int32_t>(look.box.w) : 0;
    // Letters of 16 wrapped to 200.7 give 16 in the upper half and 200 in the lower. Going through
    // the unsigned 32-bit type keeps a negative number's sign from spreading over the other half.
    key.size = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(look.em)) << 32) |
               static_cast<std::uint32_t>(wrapWidth);
    // Only a view: the key may not outlive the look it was made from. Prepare copies the words
    // when it keeps a block.
    key.text = look.text;
    return key;
}

std::size_t TextPainter::KeyHash::operator()(const TextKey& key) const {
    // Kept keys are hashed through this same function by way of View(), as looking up with one
    // type in a map of the other needs equal hashes. Each number is mixed in by a multiplication
    // that carries bits upwards and a shift that brings them down again.
    std::uint64_t h = std::hash<std::string_view>()(key.text);
    for (const std::uint64_t v : {key.style, key.size}) {
        h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        h ^= h >> 29;
    }
    return static_cast<std::size_t>(h);
}

TextPainter::TextPainter(SDL_Renderer* renderer, engine::Log* log, const char* regularFont,
                         const char* boldFont)
    : renderer_(renderer) {
    // On failure both fonts stay empty, so available() is false, Prepare returns null and every
    // later call draws nothing.
    if (TTF_Init() != 0) {
        SayNoText(log, std::string("SDL_ttf did not start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    regular_ = MapFont(regularFont);
    bold_ = MapFont(boldFont);
    // Only the regular font decides whether there is text at all; FontFor stands in for a missing
    // bold one.
    if (regular_.empty()) SayNoText(log, std::string("no font at ") + regularFont);
}

TextPainter::~TextPainter() {
    // Textures belong to the renderer, so it must still exist here. Fonts are closed before
    // TTF_Quit, and the mapped files go last, when the members are destroyed after this body.
    for (auto& [key, block] : blocks_) {
        for (Piece& piece : block.pieces) SDL_DestroyTexture(piece.texture);
    }
    for (auto& [key, font] : fonts_) TTF_CloseFont(font.font);
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextPainter::FontFor(int pixels, bool bold) {
    // A size and weight asked for the first time gets an entry with no font, which is opened
    // below. If that fails the entry stays null and the next call tries again.
    Font& entry = fonts_[{pixels, bold}];
    entry.lastUsed = frame_;
    if (entry.font == nullptr) {
        const engine::MappedFile& data = bold && !bold_.empty() ? bold_ : regular_;
        // SDL_RWFromConstMem does not copy, so the mapped file must stay in place for as long as
        // the font is open. The 1 hands the reader over to SDL_ttf, which closes it along with the
        // font.
        entry.font =
            TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1, pixels);
    }
    return entry.font;
}

// Turns a text into one texture per coloured piece, placed relative to the anchor rather than to
// the box, so that the block can be drawn again wherever the text moves.
TextPainter::Block TextPainter::LayOut(const TextLook& request) {
    Block block;
    TTF_Font* font = FontFor(request.em, request.bold);
    if (font == nullptr) return block;
    // Laid out as opaque; the look's own alpha comes in only when drawing.
    const engine::Color base{request.color.r, request.color.g, request.color.b, 255};
    const std::vector<drawing::TextLine> lines =
        drawing::BreakLines(request.text, base, request.wrap, request.box.w,
                            [font](const std::string& text) { return Width(font, text); });

    const int skip = TTF_FontLineSkip(font);
    // The last line counts with its height rather than the distance to a next one. Three lines
    // with a skip of 20 and a height of 19 make 59, so they start at -29.5, -9.5 and 10.5 from the
    // middle.
    const float blockHeight = static_cast<float>(skip) * static_cast<float>(lines.size() - 1) +
                              static_cast<float>(TTF_FontHeight(font));
    for (std::size_t l = 0; l < lines.size(); ++l) {
        const std::size_t firstPiece = block.pieces.size();
        for (const drawing::TextPiece& piece : lines[l].pieces) {
            if (piece.width <= 0) continue;
            const engine::Color color = piece.color;
            SDL_Surface* surface =
                TTF_RenderUTF8_Blended(font, piece.text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
            // A piece that cannot be rendered or uploaded is left out and the rest of the text is
            // still made.
            if (surface == nullptr) continue;
            SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
            if (texture != nullptr) {
                SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
                const float y = -blockHeight * 0.5f + static_cast<float>(skip) * static_cast<float>(l);
                block.pieces.push_back({texture, piece.x, y, surface->w, surface->h, color.a});
            }
            SDL_FreeSurface(surface);
        }
        // Pieces come with x measured from their line's left end. Each line is moved by its own
        // width, so a centred line of 80 shifts by -40.
        const float x = lines[l].width;
        const float shift = request.align == engine::Sprite::Align::Left    ? 0.0f
                            : request.align == engine::Sprite::Align::Right ? -x
                                                                            : -x * 0.5f;
        for (std::size_t p = firstPiece; p < block.pieces.size(); ++p) block.pieces[p].x += shift;
    }
    return block;
}

// The one way to a block for both Bounds and Draw. The pointer holds until EndFrame: adding to an
// unordered_map does not move its elements, but a sweep may erase them.
const TextPainter::Block* TextPainter::Prepare(const TextLook& look) {
    if (!available() || look.text.empty() || look.color.a == 0 || look.em < 3) return nullptr;
    const TextKey key = TextKey::Of(look);
    auto found = blocks_.find(key);
    // Only a miss copies the words into a key of their own and lays the text out.
    if (found == blocks_.end())
        found = blocks_.emplace(KeptKey{key.style, key.size, std::string(key.text)}, LayOut(look)).first;
    found->second.lastUsed = frame_;
    return &found->second;
}

drawing::PixelPoint TextPainter::Anchor(const TextLook& look) {
    const float x = look.align == engine::Sprite::Align::Left    ? look.box.x
                    : look.align == engine::Sprite::Align::Right ? look.box.x + look.box.w
                                                                 : look.box.x + look.box.w * 0.5f;
    return {x, look.box.y + look.box.h * 0.5f};
}

// Positions are rounded exactly as in Draw; otherwise the reported area could miss a row or column
// that is drawn.
SDL_Rect TextPainter::Bounds(const TextLook& look) {
    SDL_Rect bounds{0, 0, 0, 0};
    const Block* block = Prepare(look);
    if (block == nullptr) return bounds;
    const drawing::PixelPoint anchor = Anchor(look);
    for (const Piece& piece : block->pieces) {
        const SDL_Rect r{static_cast<int>(std::round(anchor.x + piece.x)),
                         static_cast<int>(std::round(anchor.y + piece.y)), piece.w, piece.h};
        // A width of 0 means no piece has been added yet, so the first one is taken as it is
        // rather than joined with the point 0, 0.
        if (bounds.w == 0) {
            bounds = r;
        } else {
            SDL_UnionRect(&bounds, &r, &bounds);
        }
    }
    return bounds;
}

void TextPainter::Draw(const TextLook& look) {
    const Block* block = Prepare(look);
    if (block == nullptr) return;
    const drawing::PixelPoint anchor = Anchor(look);
    for (const Piece& piece : block->pieces) {
        // The product is scaled back to 0 to 255 with rounding: 128 and 128 give (16384 + 127) /
        // 255 = 64. It is set on every draw because looks of different alpha share the texture.
        SDL_SetTextureAlphaMod(piece.texture, static_cast<Uint8>((piece.alpha * look.color.a + 127) / 255));
        const SDL_Rect target{static_cast<int>(std::round(anchor.x + piece.x)),
                              static_cast<int>(std::round(anchor.y + piece.y)), piece.w, piece.h};
        SDL_RenderCopy(renderer_, piece.texture, nullptr, &target);
    }
}

// To be called once a frame, after its texts are drawn, since it may destroy textures that Prepare
// handed out.
void TextPainter::EndFrame() {
    ++frame_;
    // Too many kept: let go of the ones drawn least lately. A still frame never gets here.
    if (blocks_.size() > kMostBlocks) {
        std::vector<std::int64_t> uses;
        for (const auto& [key, block] : blocks_) uses.push_back(block.lastUsed);
        // With 400 kept, the cut is at index 144. nth_element puts there the use that would stand
        // there if sorted, so at least 256 blocks were used then or later.
        const auto cut = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() - kBlocksAfterSweep);
        std::nth_element(uses.begin(), cut, uses.end());
        const std::int64_t oldestKept = *cut;
        for (auto it = blocks_.begin(); it != blocks_.end();) {
            // Strictly older, so ties stay: if all were drawn in the same frame, none goes.
            if (it->second.lastUsed < oldestKept) {
                for (Piece& piece : it->second.pieces) SDL_DestroyTexture(piece.texture);
                it = blocks_.erase(it);
            } else {
                ++it;
            }
        }
    }
    for (auto it = fonts_.begin(); it != fonts_.end();) {
        // A font last used in frame 10 is closed when the count reaches 131. Blocks laid out with
        // it are not affected, as their textures hold the finished pixels.
        if (frame_ - it->second.lastUsed > kKeepFontFrames) {
            TTF_CloseFont(it->second.font);
            it = fonts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace epochs::sdl
