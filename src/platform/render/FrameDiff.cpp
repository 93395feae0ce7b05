/*
 * Finds what must be redrawn between two frames by pairing each look of the new frame with an
 * equal, unused look of the old one. Looks left without a partner on either side give their bounds
 * as changed areas, which are clipped to the frame and merged. Hashes only narrow the search;
 * equality decides a match. The answer is none when the matched looks changed their order or when
 * the areas are too many or too large.
 */
#include "platform/render/FrameDiff.hpp"

#include <algorithm>
#include <functional>
#include <utility>

namespace epochs::render {

namespace {

// Beyond these, one whole redraw costs less than many pieces of one.
constexpr std::size_t kMostAreas = 24;
// As a share of the frame's pixels.
constexpr double kMostShare = 0.5;

// Covers only some of the fields, which is enough: equal looks hash alike, and ChangedAreas
// compares in full those that share a hash.
std::size_t HashOf(const ItemLook& look) {
    const auto mix = [](std::size_t seed, std::size_t v) {
        return seed ^ (v + 0x9E3779B97F4A7C15ull + (seed << 6) + (seed >> 2));
    };
    std::size_t h = std::hash<std::string>()(look.icon);
    for (int v : {look.bounds.x, look.bounds.y, look.bounds.w, look.bounds.h})
        h = mix(h, static_cast<std::size_t>(v));
    if (look.text) h = mix(h, std::hash<std::string>()(look.text->text));
    if (look.shape) {
        h = mix(h, static_cast<std::size_t>(look.shape->color.r << 16 | look.shape->color.g << 8 |
                                            look.shape->color.b));
    }
    return h;
}

// Strict comparisons: rectangles that only share an edge do not overlap, which is why Merged grows
// one of them first.
bool Overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Touching or overlapping areas become one, until none touch.
std::vector<SDL_Rect> Merged(std::vector<SDL_Rect> areas) {
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < areas.size() && !merged; ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                // One pixel more on each side makes touching areas overlap: x 0 to 10 grows to -1
                // to 11 and meets an area starting at 10, but not one starting at 11.
                const SDL_Rect grown{areas[i].x - 1, areas[i].y - 1, areas[i].w + 2, areas[i].h + 2};
                if (!Overlap(grown, areas[j])) continue;
                SDL_UnionRect(&areas[i], &areas[j], &areas[i]);
                areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                // The union may now reach areas already passed over, so the search starts again.
                // Each round removes one area, so it ends.
                merged = true;
                break;
            }
        }
    }
    return areas;
}

}  // namespace

std::optional<std::vector<SDL_Rect>> ChangedAreas(const std::vector<ItemLook>& before,
                                                  const std::vector<ItemLook>& after, const SDL_Rect& frame) {
    // The looks from before by hash, then place: a sorted list rather than a hash map, which would
    // allocate a node for every look in every frame.
    std::vector<std::pair<std::size_t, std::size_t>> byHash;
    byHash.reserve(before.size());
    for (std::size_t i = 0; i < before.size(); ++i) byHash.emplace_back(HashOf(before[i]), i);
    std::sort(byHash.begin(), byHash.end());
    std::vector<bool> kept(before.size(), false);
    std::vector<SDL_Rect> areas;
    std::size_t lastKept = 0;
    bool inOrder = true;
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    for (const ItemLook& look : after) {
        const std::size_t hash = HashOf(look);
        // Place 0 sorts before any other place with the same hash, so this lands on the first
        // candidate.
        const auto first = std::lower_bound(byHash.begin(), byHash.end(), std::pair{hash, std::size_t{0}});
        // Of the equal looks from before, the first one after the last match keeps the order.
        std::size_t chosen = kNone;
        for (auto it = first; it != byHash.end() && it->first == hash; ++it) {
            const std::size_t index = it->second;
            if (kept[index] || !(before[index] == look)) continue;
            if (chosen == kNone) {
                chosen = index;
                continue;
            }
            const bool ahead = index >= lastKept;
            const bool chosenAhead = chosen >= lastKept;
            // A candidate at or after the last match beats one before it; on the same side the
            // lower place wins. With A B A before and B A after, B takes place 1 and A then takes
            // place 2, so the order holds and only place 0 is redrawn.
            if (ahead != chosenAhead ? ahead : index < chosen) chosen = index;
        }
        if (chosen == kNone) {
            areas.push_back(look.bounds);
            continue;
        }
        // Going backwards means two unchanged sprites swapped their order, which may change how
        // they overlap though neither look differs.
        if (chosen < lastKept) inOrder = false;
        lastKept = chosen;
        kept[chosen] = true;
    }
    if (!inOrder) return std::nullopt;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // A changed sprite adds its old place here and its new one above, so what it uncovered is
        // redrawn too.
        if (!kept[i]) areas.push_back(before[i].bounds);
    }
    std::vector<SDL_Rect> clipped;
    for (const SDL_Rect& area : areas) {
        SDL_Rect inside;
        if (SDL_IntersectRect(&area, &frame, &inside) == SDL_TRUE) clipped.push_back(inside);
    }
    clipped = Merged(std::move(clipped));
    double share = 0.0;
    // Merged areas never overlap, so no pixel counts twice.
    for (const SDL_Rect& area : clipped) share += static_cast<double>(area.w) * area.h;
    share /= std::max(1.0, static_cast<double>(frame.w) * frame.h);
    // Both limits are inclusive: in a 400 by 800 frame, one area of 400 by 400 is exactly half and
    // is still returned.
    if (clipped.size() > kMostAreas || share > kMostShare) return std::nullopt;
    return clipped;
}

}  // namespace epochs::render
