// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/PictureCache.hpp"

#include <algorithm>
#include <vector>

namespace epochs::sdl {

namespace {
// Keeps painted pixels as SDL textures under their keys and copies them to the renderer piece by
// piece. A lookup that finds nothing leads to Keep, which uploads the pixels, cuts them into
// pieces and adds a second, unblended texture if a piece is opaque. Lookups stamp entries with the
// current frame number, and EndFrame uses those stamps to choose what to release.
constexpr std::size_t kMostKept = 768;
constexpr std::size_t kKeptAfterSweep = 512;

void Release(PictureCache::Picture& picture) {
    SDL_DestroyTexture(picture.texture);
    if (picture.opaqueTexture != nullptr) SDL_DestroyTexture(picture.opaqueTexture);
}

SDL_Texture* NewTexture(SDL_Renderer* renderer, int w, int h, const std::vector<std::uint32_t>& pixels,
                        SDL_BlendMode blend) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetTextureBlendMode(texture, blend);
    return texture;
}
}  // namespace

// SDL_DestroyRenderer frees its textures too, so the cache must go before its renderer.
PictureCache::~PictureCache() {
    for (auto& [key, entry] : entries_) Release(entry.picture);
}

const PictureCache::Picture* PictureCache::Find(const PictureKey& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    // A lookup counts as a use, even if nothing is drawn afterwards. The pointer returned survives
    // later insertions, as unordered_map does not move its elements, but not the entry's removal
    // in EndFrame.
    found->second.lastUsed = frame_;
    return &found->second.picture;
}

const PictureCache::Picture* PictureCache::Solid(engine::Color opaque) {
    const PictureKey key = PictureKey::Solid(opaque);
    if (const Picture* kept = Find(key)) return kept;
    const std::uint32_t argb = 0xFF000000u | (static_cast<std::uint32_t>(opaque.r) << 16) |
                               (static_cast<std::uint32_t>(opaque.g) << 8) | opaque.b;
    return Keep(key, kSolidSide, kSolidSide, std::vector<std::uint32_t>(kSolidSide * kSolidSide, argb));
}

// Returns null, with nothing stored, when the texture cannot be made, so the next request tries
// again. Callers look the key up first, because an entry already there would be overwritten
// without its textures being released.
const PictureCache::Picture* PictureCache::Keep(const PictureKey& key, int w, int h,
                                                const std::vector<std::uint32_t>& pixels) {
    SDL_Texture* texture = NewTexture(renderer_, w, h, pixels, SDL_BLENDMODE_BLEND);
    if (texture == nullptr) return nullptr;
    Entry& entry = entries_[key];
    entry.picture = Picture{};
    entry.picture.texture = texture;
    entry.picture.w = w;
    entry.picture.h = h;
    entry.picture.pieces = CutIntoPieces(pixels, w, h);
    for (PicturePiece& piece : entry.picture.pieces) {
        if (!piece.opaque) continue;
        if (entry.picture.opaqueTexture == nullptr)
            entry.picture.opaqueTexture = NewTexture(renderer_, w, h, pixels, SDL_BLENDMODE_NONE);
        // Without a texture to copy from, blended instead, which comes out the same.
        if (entry.picture.opaqueTexture == nullptr) {
            piece.opaque = false;
            continue;
        }
        const SDL_Rect& core = entry.picture.opaqueCore;
        // Compared by area; of equal pieces the first stays.
        if (piece.from.w * piece.from.h > core.w * core.h) entry.picture.opaqueCore = piece.from;
    }
    entry.lastUsed = frame_;
    return &entry.picture;
}

void PictureCache::EndFrame() {
    ++frame_;
    if (entries_.size() <= kMostKept) return;
    // Too many: keep the ones drawn most lately. A still frame never gets here, however long it stays.
    std::vector<std::int64_t> uses;
    uses.reserve(entries_.size());
    for (const auto& [key, entry] : entries_) uses.push_back(entry.lastUsed);
    // With 769 entries the cut falls at index 257, leaving the 512 latest stamps from there on.
    const auto cut = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() - kKeptAfterSweep);
    std::nth_element(uses.begin(), cut, uses.end());
    const std::int64_t oldestKept = *cut;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Entries tied with the oldest kept stamp stay as well, so more than kKeptAfterSweep may
        // remain; if all were used in one frame, none goes.
        if (it->second.lastUsed < oldestKept) {
            Release(it->second.picture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void CopyPicture(SDL_Renderer* renderer, const PictureCache::Picture& picture, const SDL_Rect& from,
                 SDL_Point to, const SDL_Rect& clip) {
    for (const PicturePiece& piece : picture.pieces) {
        SDL_Rect part;
        if (SDL_IntersectRect(&piece.from, &from, &part) == SDL_FALSE) continue;
        // Keeps the part's offset within `from`: with from.x 10, part.x 14 and to.x 100, it lands
        // at 104.
        const SDL_Rect target{to.x + part.x - from.x, to.y + part.y - from.y, part.w, part.h};
        // The clip only skips pieces wholly outside it; one that overlaps it is copied in full.
        if (SDL_HasIntersection(&target, &clip) == SDL_FALSE) continue;
        SDL_RenderCopy(renderer, piece.opaque ? picture.opaqueTexture : picture.texture, &part, &target);
    }
}

}  // namespace epochs::sdl
