// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/FrameDiff.hpp"

#include <algorithm>
#include <functional>

#include "platform/drawing/AreaMerge.hpp"

namespace epochs::sdl {

namespace {

std::size_t HashOf(const ItemLook& look) {
    const auto mix = [](std::size_t seed, std::size_t v) {
        return seed ^ (v + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
    };
    std::size_t h = std::hash<std::string>()(look.icon);
    for (int v : {look.bounds.x, look.bounds.y, look.bounds.w, look.bounds.h})
        h = mix(h, static_cast<std::size_t>(v));
    if (look.showsText) h = mix(h, std::hash<std::string>()(look.text.text));
    if (look.shape) {
        h = mix(h, static_cast<std::size_t>(look.shape->color.r << 16 | look.shape->color.g << 8 |
                                            look.shape->color.b));
    }
    return h;
}

}  // namespace

bool FrameDiff::Compare(const std::vector<ItemLook>& before, const std::vector<ItemLook>& after,
                        const SDL_Rect& frame) {
    changed_.clear();
    // Most of a frame is the last one in the same order: those looks match where they stand, as the
    // search below would match them too.
    std::size_t same = 0;
    while (same < before.size() && same < after.size() && before[same] == after[same]) ++same;
    unchanged_ = same == before.size() && same == after.size();

    // The rest of the looks from before by hash, then place: a sorted list rather than a hash map,
    // which would allocate a node for every look in every frame.
    byHash_.clear();
    for (std::size_t i = same; i < before.size(); ++i) byHash_.emplace_back(HashOf(before[i]), i);
    std::sort(byHash_.begin(), byHash_.end());
    kept_.assign(before.size(), false);
    std::fill_n(kept_.begin(), same, true);
    std::size_t lastKept = same > 0 ? same - 1 : 0;
    bool inOrder = true;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    for (std::size_t a = same; a < after.size(); ++a) {
        const ItemLook& look = after[a];
        const std::size_t hash = HashOf(look);
        const auto first = std::lower_bound(byHash_.begin(), byHash_.end(), std::pair{hash, std::size_t{0}});
        // Of the equal looks from before, the first one after the last match keeps the order.
        std::size_t chosen = kNone;
        for (auto it = first; it != byHash_.end() && it->first == hash; ++it) {
            const std::size_t index = it->second;
            if (kept_[index] || !(before[index] == look)) continue;
            if (chosen == kNone) {
                chosen = index;
                continue;
            }
            const bool ahead = index >= lastKept;
            const bool chosenAhead = chosen >= lastKept;
            if (ahead != chosenAhead ? ahead : index < chosen) chosen = index;
        }
        if (chosen == kNone) {
            changed_.push_back(look.bounds);
            continue;
        }
        if (chosen < lastKept) inOrder = false;
        lastKept = chosen;
        kept_[chosen] = true;
    }
    areas_.clear();
    if (!inOrder) return false;
    for (std::size_t i = same; i < before.size(); ++i) {
        if (!kept_[i]) changed_.push_back(before[i].bounds);
    }
    for (const SDL_Rect& area : changed_) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&area, &frame, &inside) == SDL_TRUE) areas_.push_back(inside);
    }
    drawing::MergeTouching(areas_);
    return drawing::WorthDrawingInPieces(areas_, frame);
}

}  // namespace epochs::sdl
