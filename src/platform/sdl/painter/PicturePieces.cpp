// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/PicturePieces.hpp"

#include <algorithm>
#include <cstddef>

namespace epochs::sdl {

namespace {

// What drawing costs SDL's software renderer, in tenths of a nanosecond, as measured on a CPU surface:
// a call of its own (in a frame of many pictures, where each call finds its texture out of the cache),
// a pixel copied, and a pixel blended by its kind.
constexpr long long kCallCost = 3000;
constexpr long long kCopiedCost = 1;
constexpr long long kBlendedClearCost = 6;
constexpr long long kBlendedOpaqueCost = 7;
constexpr long long kBlendedPartCost = 15;
// How often a piece is cut again: a few cuts take nearly all there is to gain.
constexpr int kCutDepth = 3;

// Counts of the see-through, partly see-through and opaque pixels of any rectangle, from sums over
// the rectangles that start at the picture's top left corner.
class PixelCounts {
  public:
    PixelCounts(const std::vector<std::uint32_t>& argb, int w, int h)
        : w_(w), part_(Size(w, h), 0), opaque_(Size(w, h), 0), opaquePixel_(argb.size(), 0) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const std::uint32_t alpha = argb[static_cast<std::size_t>(y) * w + x] >> 24;
                Sum(part_, x, y) = Sum(part_, x, y - 1) + Sum(part_, x - 1, y) - Sum(part_, x - 1, y - 1) +
                                   (alpha != 0 && alpha != 0xFF ? 1 : 0);
                Sum(opaque_, x, y) = Sum(opaque_, x, y - 1) + Sum(opaque_, x - 1, y) -
                                     Sum(opaque_, x - 1, y - 1) + (alpha == 0xFF ? 1 : 0);
                opaquePixel_[static_cast<std::size_t>(y) * w + x] = alpha == 0xFF;
            }
        }
    }
    int Part(const SDL_Rect& r) const { return In(part_, r); }
    int Opaque(const SDL_Rect& r) const { return In(opaque_, r); }
    int Shown(const SDL_Rect& r) const { return Part(r) + Opaque(r); }
    bool IsOpaque(int x, int y) const { return opaquePixel_[static_cast<std::size_t>(y) * w_ + x] != 0; }

  private:
    static std::size_t Size(int w, int h) { return static_cast<std::size_t>(w + 1) * (h + 1); }
    // Sums are kept one row and one column out, so that the ones before the picture's edge read 0.
    int& Sum(std::vector<int>& sums, int x, int y) const {
        return sums[static_cast<std::size_t>(y + 1) * (w_ + 1) + (x + 1)];
    }
    int Sum(const std::vector<int>& sums, int x, int y) const {
        return sums[static_cast<std::size_t>(y + 1) * (w_ + 1) + (x + 1)];
    }
    int In(const std::vector<int>& sums, const SDL_Rect& r) const {
        const int x1 = r.x + r.w - 1;
        const int y1 = r.y + r.h - 1;
        return Sum(sums, x1, y1) - Sum(sums, r.x - 1, y1) - Sum(sums, x1, r.y - 1) +
               Sum(sums, r.x - 1, r.y - 1);
    }

    int w_;
    std::vector<int> part_;
    std::vector<int> opaque_;
    std::vector<std::uint8_t> opaquePixel_;
};

long long BlendCost(const PixelCounts& counts, const SDL_Rect& r) {
    const long long part = counts.Part(r);
    const long long opaque = counts.Opaque(r);
    const long long clear = static_cast<long long>(r.w) * r.h - part - opaque;
    return kCallCost + part * kBlendedPartCost + opaque * kBlendedOpaqueCost + clear * kBlendedClearCost;
}

long long Cost(const PixelCounts& counts, const PicturePiece& piece) {
    return piece.opaque ? kCallCost + static_cast<long long>(piece.from.w) * piece.from.h * kCopiedCost
                        : BlendCost(counts, piece.from);
}

// `r` narrowed to the pixels in it that are not wholly see-through; empty when there are none.
SDL_Rect Trimmed(const PixelCounts& counts, SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0 || counts.Shown(r) == 0) return {};
    while (counts.Shown({r.x, r.y, r.w, 1}) == 0) ++r.y, --r.h;
    while (counts.Shown({r.x, r.y + r.h - 1, r.w, 1}) == 0) --r.h;
    while (counts.Shown({r.x, r.y, 1, r.h}) == 0) ++r.x, --r.w;
    while (counts.Shown({r.x + r.w - 1, r.y, 1, r.h}) == 0) --r.w;
    return r;
}

// The largest rectangle of opaque pixels in `r` (the widest of equal ones): the heights of the opaque
// columns ending on each row, and the largest rectangle under them.
SDL_Rect LargestOpaque(const PixelCounts& counts, const SDL_Rect& r) {
    std::vector<int> heights(static_cast<std::size_t>(r.w) + 1, 0);
    std::vector<int> rising;
    SDL_Rect best{};
    for (int y = r.y; y < r.y + r.h; ++y) {
        for (int i = 0; i < r.w; ++i) heights[i] = counts.IsOpaque(r.x + i, y) ? heights[i] + 1 : 0;
        rising.clear();
        for (int i = 0; i <= r.w; ++i) {
            while (!rising.empty() && heights[rising.back()] >= heights[i]) {
                const int height = heights[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                const int width = i - left;
                const long long area = static_cast<long long>(width) * height;
                const long long bestArea = static_cast<long long>(best.w) * best.h;
                if (height > 0 && (area > bestArea || (area == bestArea && width > best.w)))
                    best = {r.x + left, y - height + 1, width, height};
            }
            rising.push_back(i);
        }
    }
    return best;
}

// Pieces for `r` onto `out`, returning what drawing them costs: the rectangle blended whole, or its
// largest opaque part copied and the rest around it cut in turn, whichever costs less.
long long Cut(const PixelCounts& counts, SDL_Rect r, int depth, std::vector<PicturePiece>& out) {
    r = Trimmed(counts, r);
    if (r.w <= 0) return 0;
    if (counts.Opaque(r) == r.w * r.h) {
        out.push_back({r, true});
        return Cost(counts, out.back());
    }
    const long long whole = BlendCost(counts, r);
    const SDL_Rect core = depth > 0 ? LargestOpaque(counts, r) : SDL_Rect{};
    if (core.w <= 0 || kCallCost + static_cast<long long>(core.w) * core.h * kCopiedCost >= whole) {
        out.push_back({r, false});
        return whole;
    }
    std::vector<PicturePiece> pieces{{core, true}};
    long long cost = Cost(counts, pieces.front());
    // The rows above and below the core, the columns beside it.
    const SDL_Rect around[4] = {{r.x, r.y, r.w, core.y - r.y},
                                {r.x, core.y + core.h, r.w, r.y + r.h - core.y - core.h},
                                {r.x, core.y, core.x - r.x, core.h},
                                {core.x + core.w, core.y, r.x + r.w - core.x - core.w, core.h}};
    for (const SDL_Rect& part : around) {
        cost += Cut(counts, part, depth - 1, pieces);
        if (cost >= whole) break;
    }
    if (cost >= whole) {
        out.push_back({r, false});
        return whole;
    }
    out.insert(out.end(), pieces.begin(), pieces.end());
    return cost;
}

}  // namespace

std::vector<PicturePiece> CutIntoPieces(const std::vector<std::uint32_t>& argb, int w, int h) {
    std::vector<PicturePiece> pieces;
    if (w <= 0 || h <= 0 || argb.size() < static_cast<std::size_t>(w) * h) return pieces;
    const PixelCounts counts(argb, w, h);
    Cut(counts, {0, 0, w, h}, kCutDepth, pieces);
    return pieces;
}

}  // namespace epochs::sdl
