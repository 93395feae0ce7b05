#pragma once

#include "engine/GameObject.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// Gives a card root the drawings that make its kind and level readable at a glance.
void DecorateCard(engine::GameObject& cardRoot, CardType kind, int level);

}  // namespace epochs
