// SPDX-License-Identifier: MIT
#pragma once

#include "engine/Drawing.hpp"
#include "platform/render/Canvas.hpp"
#include "platform/render/Icons.hpp"

namespace epochs::render {

// Paints a picture over the whole of a square canvas, its colours multiplied by `tint`.
void PaintIcon(Canvas& canvas, const Icon& icon, engine::Color tint);

}  // namespace epochs::render
