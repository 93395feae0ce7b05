// SPDX-License-Identifier: MIT
#pragma once

#include <tuple>
#include <vector>

#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"

namespace epochs::testing {

// A card on the board: its column, row, kind and level.
using PlacedCard = std::tuple<int, int, CardType, int>;

// Every card standing on a cell, column by column, top to bottom.
inline std::vector<PlacedCard> CardsOnBoard() {
    std::vector<PlacedCard> cards;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
            const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
            if (card != nullptr)
                cards.emplace_back(x, y, card->gridObject->cardType, card->gridObject->cardLevel);
        }
    }
    return cards;
}

}  // namespace epochs::testing
