// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <vector>

#include "platform/drawing/Icons.hpp"

namespace epochs::desktop {

// The game's own picture for menus, docks and the window's frame: a board of four cards, food,
// industry, people and a wonder, drawn from the cards' own pictures and colours.
drawing::Icon AppIcon();

// The picture painted on a square of `side` pixels: straight ARGB, a row after another.
std::vector<std::uint32_t> AppIconPixels(int side);

}  // namespace epochs::desktop
