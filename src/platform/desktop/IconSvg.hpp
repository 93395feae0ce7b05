// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "platform/drawing/Icons.hpp"

namespace epochs::desktop {

// The picture as an SVG document `side` units square: the same parts, back to front, as vector shapes,
// so that it stays sharp at any size.
std::string IconSvg(const drawing::Icon& icon, int side);

}  // namespace epochs::desktop
