// SPDX-License-Identifier: MIT
#pragma once

namespace epochs {

// The displays that lock the board while they show: a new era's banner, a skill's hint, the restart
// dialog. They may overlap (a hint opened by the era's last technology is still up when the era's
// banner comes), and the board is the player's again only once the last of them has gone.
bool CoveringDisplayShown();

// A covering display has just gone: the state returns to `game` unless another one still shows.
void ReturnToGame();

}  // namespace epochs
