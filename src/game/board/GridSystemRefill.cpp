// SPDX-License-Identifier: MIT
#include <array>

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/model/GameStates.hpp"
#include "game/model/MoveUnderWay.hpp"

namespace epochs {

namespace {
// Adds new cards to random empty cells, one after another, once no match is active. With two
// cards, they come about 0.45 and 0.65 seconds after that wait ends.
constexpr float kSettleTime = 0.25f;
constexpr float kCardSpacing = 0.2f;
}  // namespace

void GridSystem::EmptyGridCardSpawn(int cardCount) {
    // The lesson places its own cards.
    if (GameStates::gameState == GameStatesEnum::Tutorial) return;
    StartCoroutine(RefillSequence(cardCount));
}

engine::Co GridSystem::RefillSequence(int cardCount) {
    const MoveUnderWay refilling;
    co_await engine::Until{[] { return !MatchActive; }};
    co_await engine::Seconds{kSettleTime};
    for (int i = 0; i < cardCount; ++i) {
        co_await engine::Seconds{kCardSpacing};
        Create();
    }
    BusyPulse();
}

void GridSystem::Create() {
    std::array<int, kColumns * kRows> empty{};
    int count = 0;
    for (int x = 0; x < kColumns; ++x) {
        for (int y = 0; y < kRows; ++y) {
            // A cell is packed into one number and unpacked below by division and remainder: with
            // six rows, (2, 3) would be 15, and 15 / 6 = 2, 15 % 6 = 3.
            if (CellObject(x, y) == nullptr) empty[static_cast<std::size_t>(count++)] = x * kRows + y;
        }
    }
    if (count == 0) {
        // On a full board the null record makes ResourceSystem::ThisGridEmpty return without
        // making a card.
        ResourceSystem::ThisGridEmptyAction.Raise(nullptr);
        return;
    }
    const int cell = empty[static_cast<std::size_t>(world().random().Range(0, count))];
    ResourceSystem::ThisGridEmptyAction.Raise(CellRecord(cell / kRows, cell % kRows));
}

}  // namespace epochs
