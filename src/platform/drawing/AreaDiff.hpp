// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace epochs::drawing {

// A rectangle of whole pixels.
struct PixelBox {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    friend bool operator==(PixelBox, PixelBox) = default;
};

// One drawn thing as a comparison of frames sees it: a hash of how it looks and every pixel it may
// touch.
struct LookSummary {
    std::size_t hash = 0;
    PixelBox bounds;
};

// Finds where two successive frames differ, for a front end that keeps its pixels between frames:
// the places of things that changed, came or went, as a few rectangles within the frame. Things that
// look the same keep their pixels only while they keep their order; otherwise, or when so much changed
// that drawing it all is cheaper, the whole frame is to be drawn. Keeps its working lists, so that a
// frame costs no allocation once they have grown.
class AreaDiff {
  public:
    // `same(b, a)`: whether thing `b` of the frame before looks exactly like thing `a` of this one.
    // Returns false when the whole frame is to be drawn; otherwise `areas()` (empty: nothing changed).
    bool Compare(const std::vector<LookSummary>& before, const std::vector<LookSummary>& after,
                 const std::function<bool(std::size_t, std::size_t)>& same, PixelBox frame);
    const std::vector<PixelBox>& areas() const { return areas_; }

  private:
    std::vector<std::pair<std::size_t, std::size_t>> byHash_;
    std::vector<bool> kept_;
    std::vector<PixelBox> found_;
    std::vector<PixelBox> areas_;
};

// Whether two rectangles share a pixel.
bool Overlap(PixelBox a, PixelBox b);

}  // namespace epochs::drawing
