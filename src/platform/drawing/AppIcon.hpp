// SPDX-License-Identifier: MIT
#pragma once

#include "platform/drawing/Canvas.hpp"

namespace epochs::drawing {

// How the app's icon fills its square.
enum class AppIconShape {
    Rounded,   // a rounded tile on a clear square: the favicon and the installed app's plain icon
    Maskable,  // the whole square filled, the medal inside the circle every platform's mask keeps
    Touch,     // the whole square filled, the medal large: a home screen rounds the corners itself
};

// The app's icon, `side` pixels square: the start screen's temple medal on the game's background,
// painted by the same code as the game's pictures.
Canvas PaintAppIcon(int side, AppIconShape shape);

}  // namespace epochs::drawing
