// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace epochs::sdl {

// A part of a picture and how it goes onto what is under it.
struct PicturePiece {
    SDL_Rect from{};
    bool opaque = false;  // copied: the same pixels as blending, many times faster
};

// The picture of `w` × `h` ARGB pixels in pieces that together hold each of its pixels that is not wholly
// see-through exactly once: wholly opaque rectangles to be copied, the rest to be blended. Blending a
// pixel costs SDL's software renderer five to fifteen times copying it, and a see-through one costs
// nearly as much as any, while a piece more costs about as much as blending two to five hundred pixels:
// a picture is cut only where that pays, into a few pieces. Drawn piece by piece it leaves exactly the pixels
// that blending it whole leaves, since blending leaves a pixel under a wholly see-through one as it was and
// puts a wholly opaque one down as it is.
std::vector<PicturePiece> CutIntoPieces(const std::vector<std::uint32_t>& argb, int w, int h);

}  // namespace epochs::sdl
