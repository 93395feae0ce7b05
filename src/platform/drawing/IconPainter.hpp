// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Drawing.hpp"
#include "platform/drawing/Canvas.hpp"
#include "platform/drawing/Icons.hpp"

namespace epochs::drawing {

// Paints a picture over the whole of a square canvas, its colours multiplied by `tint`.
void PaintIcon(Canvas& canvas, const Icon& icon, engine::Color tint);

}  // namespace epochs::drawing
