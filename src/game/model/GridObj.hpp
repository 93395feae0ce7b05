// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

#include "engine/GameObject.hpp"
#include "engine/Math.hpp"
#include "engine/Pool.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// One card on one cell. The card's Resource owns its record and the record moves with the card;
// channels and lookups hand it around by shared pointer so that a change through any of them is a
// change to the card itself.
struct GridObj {
    engine::Ref<engine::GameObject> obj;  // empty while no live card stands for this record
    int gridX = 0;
    int gridY = 0;
    engine::Vec3 gridPos;
    CardType cardType = CardType::food;
    int cardLevel = 0;
    int movement = 1;   // 0: the card cannot be dragged
    int tempValue = 0;  // a rocket's remaining countdown

    friend bool operator==(const GridObj&, const GridObj&) = default;
};

using GridObjPtr = std::shared_ptr<GridObj>;

}  // namespace epochs
