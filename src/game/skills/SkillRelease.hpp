// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

#include "engine/Math.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

// A skill card let go over the board, as every kind of skill card takes it: the cell under `where`
// when the card may act there, or nothing when it springs back unused. Off the board, or refused by
// `allowed`, it does nothing; short of `price` in industry it raises the shortage signal. The caller
// puts the card back in the hand either way, then plays its skill on the cell it got.
GridObjPtr ReleasedOver(engine::Vec3 where, int price,
                        const std::function<bool(const GridObj& target)>& allowed = nullptr);

}  // namespace epochs
