// SPDX-License-Identifier: MIT
#include "platform/drawing/AreaDiff.hpp"

#include <algorithm>

#include "platform/drawing/AreaMerge.hpp"

namespace epochs::drawing {

namespace {

// Pairs equal looks of two frames and turns the bounds of whatever stays unpaired into areas to
// redraw, clipped to the frame, merged, then weighed against a whole redraw. Compare refills its
// lists on each call, but a return for broken order comes before areas_ is cleared, so areas()
// then still holds an earlier result.
bool Inside(PixelBox area, PixelBox frame, PixelBox& inside) {
    const int left = std::max(area.x, frame.x);
    const int top = std::max(area.y, frame.y);
    const int right = std::min(area.x + area.w, frame.x + frame.w);
    const int bottom = std::min(area.y + area.h, frame.y + frame.h);
    if (right <= left || bottom <= top) return false;
    inside = {left, top, right - left, bottom - top};
    return true;
}

}  // namespace

bool Overlap(PixelBox a, PixelBox b) {
    return BoxesOverlap(a, b);
}

bool AreaDiff::Compare(const std::vector<LookSummary>& before, const std::vector<LookSummary>& after,
                       const std::function<bool(std::size_t, std::size_t)>& same, PixelBox frame) {
    byHash_.clear();
    for (std::size_t i = 0; i < before.size(); ++i) byHash_.emplace_back(before[i].hash, i);
    // Equal hashes end up in index order, so the search below lands on the earliest look.
    std::sort(byHash_.begin(), byHash_.end());
    kept_.assign(before.size(), false);
    found_.clear();
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::size_t lastKept = 0;
    for (std::size_t a = 0; a < after.size(); ++a) {
        const std::size_t hash = after[a].hash;
        const auto first = std::lower_bound(byHash_.begin(), byHash_.end(), std::pair{hash, std::size_t{0}});
        // Of the equal looks from before, the first one after the last match keeps the order.
        std::size_t chosen = kNone;
        for (auto it = first; it != byHash_.end() && it->first == hash; ++it) {
            const std::size_t b = it->second;
            if (kept_[b] || !same(b, a)) continue;
            // Settles on the first free match at or after lastKept, else on the smallest one. With
            // lastKept 3 and matches at 1 and 5, 5 wins; with 1 alone, Compare returns false.
            if (chosen == kNone || (b >= lastKept && (chosen < lastKept || b < chosen))) chosen = b;
        }
        if (chosen == kNone) {
            found_.push_back(after[a].bounds);
            continue;
        }
        if (chosen < lastKept) return false;
        lastKept = chosen;
        kept_[chosen] = true;
    }
    // A changed look adds its old bounds here besides the new ones above, so what it uncovers is
    // redrawn.
    for (std::size_t b = 0; b < before.size(); ++b) {
        if (!kept_[b]) found_.push_back(before[b].bounds);
    }
    areas_.clear();
    for (const PixelBox& area : found_) {
        PixelBox inside;
        if (Inside(area, frame, inside)) areas_.push_back(inside);
    }
    MergeTouching(areas_);
    return WorthDrawingInPieces(areas_, frame);
}

}  // namespace epochs::drawing
