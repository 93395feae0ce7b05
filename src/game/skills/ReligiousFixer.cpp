// SPDX-License-Identifier: MIT
#include "game/skills/ReligiousFixer.hpp"

#include "engine/GameObject.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/skills/SkillCard.hpp"

namespace epochs {

namespace {
int WondersOnBoard() {
    const GridSystem* board = GridSystem::Instance;
    // Without a board the count is 0, which gives the lowest price.
    if (board == nullptr) return 0;
    int count = 0;
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            const engine::GameObject* cell = board->CellObject(x, y);
            const auto* card = cell != nullptr ? cell->GetComponent<Resource>() : nullptr;
            if (card != nullptr && card->gridObject->cardType == CardType::wonders) ++count;
        }
    }
    return count;
}
}  // namespace

void ReligiousFixer::Start() {
    Invoke(&ReligiousFixer::ControlFunc, kRecountDelay);
}

void ReligiousFixer::SkillControl() {
    Invoke(&ReligiousFixer::ControlFunc, kRecountDelay);
}

void ReligiousFixer::ControlFunc() {
    const int wonders = WondersOnBoard();
    if (auto* card = gameObject().GetComponent<SkillCard>()) {
        // No wonder gives 15 * 1 + 15 = 30, two give 60.
        card->skillValue = kPricePerWonder * (wonders + 1) + kBasePrice;
        card->ValueUpdate();
    }
    if (wonders > kMostWonders) {
        // The parent slot is switched off, and the card with it.
        if (engine::GameObject* slot = gameObject().parent()) slot->SetActive(false);
    }
    activeRelig = wonders;
}

}  // namespace epochs
