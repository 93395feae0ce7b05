// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/Drawing.hpp"
#include "engine/GameObject.hpp"
#include "game/model/Enums.hpp"

namespace epochs {

// A card's face is this many world units square; the board's cells are 0.75 apart.
inline constexpr float kCardFace = 0.7f;

// Each resource kind has a picture for each of its levels; a level past the last keeps the last.
inline constexpr int kLevelPictures = 10;

// The name of the picture of a card: "food1" to "food10" and the like for the resource kinds, the
// kind's own name for the others.
std::string CardPicture(CardType kind, int level);

// Gives a card root the drawings that make it readable at a glance: the kind by the face's colour and
// picture, the level (of food, industry and human cards) by a number in a badge. Beasts, war blocks,
// wonders and rockets get their own frames. Adds a Sprite to the root and these children:
//   "Shadow"     under the card;
//   "Icon"       the card's picture: its kind's, at its level for the resource kinds (a war block's
//                inner image);
//   "Level"      the level badge, resource kinds only;
//   "Countdown"  rocket cards only: a badge whose Sprite text shows the rounds left, empty at first.
// Calling it again on the same root redraws the same objects.
void DecorateCard(engine::GameObject& cardRoot, CardType kind, int level);

// The colour of a card's face, for effects that should match the card.
engine::Color CardColor(CardType kind, int level);

}  // namespace epochs
