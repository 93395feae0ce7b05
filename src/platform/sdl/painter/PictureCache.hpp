// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Drawing.hpp"
#include "platform/drawing/Canvas.hpp"

namespace epochs::sdl {

// Pictures painted on the CPU once and kept as textures, so that drawing them again costs only a copy.
class PictureCache {
  public:
    // A part of a picture and how it goes onto what is under it.
    struct Piece {
        SDL_Rect from{};
        bool opaque = false;  // copied: the same pixels as blending, many times faster
    };
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        // The picture in at most three pieces, its opaque middle rows (a card's) set apart, so that
        // drawing it blends only the pixels that need it.
        Piece pieces[3];
        int pieceCount = 0;
        // The opaque piece's rows as a texture of their own that is never blended: switching one
        // texture between blending and copying makes SDL choose its blitter again each time.
        SDL_Texture* opaqueTexture = nullptr;
    };

    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    // The picture kept under `key`; the first time, `paint` paints it on a `w` × `h` canvas.
    template <typename Paint>
    const Picture* Get(const std::string& key, int w, int h, Paint&& paint) {
        if (const Picture* kept = Find(key)) return kept;
        drawing::Canvas canvas(w, h);
        paint(canvas);
        return Keep(key, w, h, canvas.Argb());
    }
    // A kSolidSide square of one opaque colour, whose opaque texture is copied to fill with it: SDL's own
    // fill on a CPU surface streams its stores past the cache and costs ten times the copy.
    static constexpr int kSolidSide = 64;
    const Picture* Solid(engine::Color opaque);
    // A string to write a key into just before Get or Find, kept so that writing one allocates nothing.
    std::string& Key() {
        key_.clear();
        return key_;
    }
    // Writes a number at the end of a key.
    static void AppendNumber(std::string& key, long long n);
    // The picture kept under `key`, or null.
    const Picture* Find(const std::string& key);
    // Lets go of the pictures drawn least lately once there are too many.
    void EndFrame();

  private:
    struct Entry {
        Picture picture;
        std::int64_t lastUsed = 0;
    };
    const Picture* Keep(const std::string& key, int w, int h, const std::vector<std::uint32_t>& pixels);

    SDL_Renderer* renderer_;
    std::unordered_map<std::string, Entry> entries_;
    std::string key_;
    std::int64_t frame_ = 0;
};

}  // namespace epochs::sdl
