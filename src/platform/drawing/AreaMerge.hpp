// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace epochs::drawing {

// For any rectangle of whole pixels with members x, y, w and h: the window's SDL_Rect and the page's
// PixelBox merge their changed areas alike.

template <typename Box>
bool BoxesOverlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Touching or overlapping areas become one, until none touch.
template <typename Box>
void MergeTouching(std::vector<Box>& areas) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                Box& a = areas[i];
                const Box& b = areas[j];
                if (!BoxesOverlap(Box{a.x - 1, a.y - 1, a.w + 2, a.h + 2}, b)) continue;
                const int left = std::min(a.x, b.x);
                const int top = std::min(a.y, b.y);
                a = Box{left, top, std::max(a.x + a.w, b.x + b.w) - left,
                        std::max(a.y + a.h, b.y + b.h) - top};
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
        }
    }
}

// Whether the merged areas are few and small enough to draw in pieces: beyond that, one whole redraw
// costs less than many pieces of one.
template <typename Box>
bool WorthDrawingInPieces(const std::vector<Box>& areas, const Box& frame) {
    constexpr std::size_t kMostAreas = 24;
    constexpr double kMostShare = 0.5;
    double share = 0.0;
    for (const Box& area : areas) share += static_cast<double>(area.w) * area.h;
    share /= std::max(1.0, static_cast<double>(frame.w) * frame.h);
    return areas.size() <= kMostAreas && share <= kMostShare;
}

}  // namespace epochs::drawing
