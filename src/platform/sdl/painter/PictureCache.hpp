// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Drawing.hpp"
#include "platform/drawing/Canvas.hpp"
#include "platform/sdl/painter/PictureKey.hpp"
#include "platform/sdl/painter/PicturePieces.hpp"

namespace epochs::sdl {

// Pictures painted on the CPU once and kept as textures, so that drawing them again costs only a copy.
class PictureCache {
  public:
    struct Picture {
        SDL_Texture* texture = nullptr;
        int w = 0;
        int h = 0;
        // The picture in pieces, so that drawing it blends only the pixels that need it.
        std::vector<PicturePiece> pieces;
        // The picture again, never blended, for its opaque pieces: switching one texture between
        // blending and copying makes SDL choose its blitter again each time. Null when none is opaque.
        SDL_Texture* opaqueTexture = nullptr;
        // Its largest opaque piece; empty when none is opaque.
        SDL_Rect opaqueCore{};
    };

    explicit PictureCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;
    ~PictureCache();

    // The picture kept under `key`; the first time, `paint` paints it on a `w` × `h` canvas.
    template <typename Paint>
    const Picture* Get(const PictureKey& key, int w, int h, Paint&& paint) {
        if (const Picture* kept = Find(key)) return kept;
        drawing::Canvas canvas(w, h);
        paint(canvas);
        return Keep(key, w, h, canvas.Argb());
    }
    // A kSolidSide square of one opaque colour, whose opaque texture is copied to fill with it: SDL's own
    // fill on a CPU surface streams its stores past the cache and costs ten times the copy.
    static constexpr int kSolidSide = 64;
    const Picture* Solid(engine::Color opaque);
    // The picture kept under `key`, or null.
    const Picture* Find(const PictureKey& key);
    // Lets go of the pictures drawn least lately once there are too many.
    void EndFrame();

  private:
    struct Entry {
        Picture picture;
        std::int64_t lastUsed = 0;
    };
    const Picture* Keep(const PictureKey& key, int w, int h, const std::vector<std::uint32_t>& pixels);

    SDL_Renderer* renderer_;
    std::unordered_map<PictureKey, Entry, PictureKeyHash> entries_;
    std::int64_t frame_ = 0;
};

// Draws `from` of the picture, a part of it or all of it, unscaled at `to`, piece by piece and each only
// where it meets `clip`.
void CopyPicture(SDL_Renderer* renderer, const PictureCache::Picture& picture, const SDL_Rect& from,
                 SDL_Point to, const SDL_Rect& clip);

}  // namespace epochs::sdl
