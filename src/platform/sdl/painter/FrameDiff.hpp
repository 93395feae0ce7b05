// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/sdl/painter/ItemLook.hpp"

namespace epochs::sdl {

// Where two successive frames differ, as a few rectangles within the frame to draw again: the places
// of sprites that changed, came or went. Its working lists are kept from one frame to the next, so
// that comparing frames allocates nothing once they have grown.
class FrameDiff {
  public:
    // False (draw it all) when sprites that did not change were drawn in another order, or when so
    // much changed that drawing it all is cheaper; otherwise `areas()` holds the rectangles, none when
    // nothing changed.
    bool Compare(const std::vector<ItemLook>& before, const std::vector<ItemLook>& after,
                 const SDL_Rect& frame);
    const std::vector<SDL_Rect>& areas() const { return areas_; }
    // Whether the last two frames compared were, look for look, the same.
    bool unchanged() const { return unchanged_; }

  private:
    std::vector<std::pair<std::size_t, std::size_t>> byHash_;
    std::vector<bool> kept_;
    std::vector<SDL_Rect> changed_;
    std::vector<SDL_Rect> areas_;
    bool unchanged_ = false;
};

}  // namespace epochs::sdl
