#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "platform/render/ItemLook.hpp"

namespace epochs::render {

// Where two successive frames differ, as a few rectangles within `frame` to draw again: the places
// of sprites that changed, came or went. Empty when nothing changed; none (draw it all) when sprites
// that did not change were drawn in another order, or when so much changed that drawing it all is
// cheaper.
std::optional<std::vector<SDL_Rect>> ChangedAreas(const std::vector<ItemLook>& before,
                                                  const std::vector<ItemLook>& after, const SDL_Rect& frame);

}  // namespace epochs::render
