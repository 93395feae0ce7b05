// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/PictureCache.hpp"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

namespace epochs::sdl {

namespace {
constexpr std::size_t kMostKept = 768;
constexpr std::size_t kKeptAfterSweep = 512;

void Add(PictureCache::Picture& picture, SDL_Rect from, bool opaque) {
    if (from.w > 0 && from.h > 0) picture.pieces[picture.pieceCount++] = {from, opaque};
}

// The longest run of whole rows without a see-through pixel is set apart to be copied.
void CutIntoPieces(const std::vector<std::uint32_t>& pixels, PictureCache::Picture& picture) {
    const int w = picture.w;
    const int h = picture.h;
    int bestTop = 0;
    int bestBottom = 0;
    int start = 0;
    for (int y = 0; y <= h; ++y) {
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * w;
        if (y < h && std::all_of(row, row + w, [](std::uint32_t argb) { return argb >> 24 == 0xFF; }))
            continue;
        if (y - start > bestBottom - bestTop) {
            bestTop = start;
            bestBottom = y;
        }
        start = y + 1;
    }
    Add(picture, {0, 0, w, bestTop}, false);
    Add(picture, {0, bestTop, w, bestBottom - bestTop}, true);
    Add(picture, {0, bestBottom, w, h - bestBottom}, false);
}
void Release(PictureCache::Picture& picture) {
    SDL_DestroyTexture(picture.texture);
    if (picture.opaqueTexture != nullptr) SDL_DestroyTexture(picture.opaqueTexture);
}
}  // namespace

void PictureCache::AppendNumber(std::string& key, long long n) {
    char digits[24];
    key.append(digits, std::to_chars(std::begin(digits), std::end(digits), n).ptr);
}

PictureCache::~PictureCache() {
    for (auto& [key, entry] : entries_) Release(entry.picture);
}

const PictureCache::Picture* PictureCache::Find(const std::string& key) {
    const auto found = entries_.find(key);
    if (found == entries_.end()) return nullptr;
    found->second.lastUsed = frame_;
    return &found->second.picture;
}

const PictureCache::Picture* PictureCache::Solid(engine::Color opaque) {
    std::string& key = Key();
    key += 'S';
    const char bytes[] = {static_cast<char>(opaque.r), static_cast<char>(opaque.g),
                          static_cast<char>(opaque.b)};
    key.append(bytes, sizeof bytes);
    if (const Picture* kept = Find(key)) return kept;
    const std::uint32_t argb = 0xFF000000u | (static_cast<std::uint32_t>(opaque.r) << 16) |
                               (static_cast<std::uint32_t>(opaque.g) << 8) | opaque.b;
    return Keep(key, kSolidSide, kSolidSide, std::vector<std::uint32_t>(kSolidSide * kSolidSide, argb));
}

const PictureCache::Picture* PictureCache::Keep(const std::string& key, int w, int h,
                                                const std::vector<std::uint32_t>& pixels) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (texture == nullptr) return nullptr;
    SDL_UpdateTexture(texture, nullptr, pixels.data(), w * static_cast<int>(sizeof(std::uint32_t)));
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    Entry& entry = entries_[key];
    entry.picture = Picture{};
    entry.picture.texture = texture;
    entry.picture.w = w;
    entry.picture.h = h;
    CutIntoPieces(pixels, entry.picture);
    for (int i = 0; i < entry.picture.pieceCount; ++i) {
        const SDL_Rect& rows = entry.picture.pieces[i].from;
        if (!entry.picture.pieces[i].opaque) continue;
        SDL_Texture* opaque =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, rows.w, rows.h);
        if (opaque == nullptr) {
            // Blended instead, which comes out the same.
            entry.picture.pieces[i].opaque = false;
            continue;
        }
        SDL_UpdateTexture(opaque, nullptr, pixels.data() + static_cast<std::ptrdiff_t>(rows.y) * rows.w,
                          rows.w * static_cast<int>(sizeof(std::uint32_t)));
        SDL_SetTextureBlendMode(opaque, SDL_BLENDMODE_NONE);
        entry.picture.opaqueTexture = opaque;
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
    const auto cut = uses.begin() + static_cast<std::ptrdiff_t>(uses.size() - kKeptAfterSweep);
    std::nth_element(uses.begin(), cut, uses.end());
    const std::int64_t oldestKept = *cut;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed < oldestKept) {
            Release(it->second.picture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace epochs::sdl
