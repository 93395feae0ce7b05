// SPDX-License-Identifier: MIT
#include "game/presentation/test.hpp"

#include <array>

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {

namespace {

// Polls two keys to bring a running game into a state worth testing. F clears the board and
// schedules CreativeActive, which clears it again and passes kPreparedBoard card by card to
// CardCreate; T asks NewEraShower for the next era. UpdateIsIdle reads the same keys as Update, so
// a key added to one belongs in the other.
struct PreparedCard {
    int x;
    int y;
    int level;
};

// A tower of human cards, one level higher every row up, with a free column in the middle to merge in.
constexpr std::array<PreparedCard, 21> kPreparedBoard{{
    {2, 7, 1}, {0, 6, 1}, {1, 6, 1}, {3, 6, 1}, {4, 6, 1}, {0, 5, 2}, {1, 5, 2},
    {3, 5, 2}, {4, 5, 2}, {0, 4, 3}, {1, 4, 3}, {3, 4, 3}, {4, 4, 3}, {0, 3, 4},
    {1, 3, 4}, {3, 3, 4}, {4, 3, 4}, {0, 2, 5}, {1, 2, 5}, {3, 2, 5}, {4, 2, 5},
}};
constexpr int kPreparedHumanCap = 5;
// The one prepared card that can move, a level 3: a step to (2, 4) joins it to the level 3 cards
// at (3, 4) and (4, 4).
constexpr int kMovableX = 1;
constexpr int kMovableY = 4;

}  // namespace

bool test::UpdateIsIdle() const {
    const engine::Input& input = world().input();
    return !input.KeyDown("F") && !input.KeyDown("T");
}

void test::Update() {
    const engine::Input& input = world().input();
    if (input.KeyDown("F")) {
        ClearAllGrid();
        // A second F within the delay restarts the wait instead of laying the board out twice.
        CancelInvoke(&test::CreativeActive);
        Invoke(&test::CreativeActive, kCreativeDelay);
    }
    if (input.KeyDown("T") && NewEraShower::Instance != nullptr) NewEraShower::Instance->NextEraShow();
}

void test::ClearAllGrid() {
    if (GridSystem::Instance != nullptr) GridSystem::Instance->ClearCards(true);
}

void test::CardCreate(int x, int y, CardType cardType, int cardlevel) {
    GridObjPtr record = GridSystem::CellRecord(x, y);
    record->cardType = cardType;
    record->cardLevel = cardlevel;
    record->movement = x == kMovableX && y == kMovableY ? 1 : 0;
    if (ResourceSystem::Instance != nullptr) ResourceSystem::Instance->CardLoadThisGrid(record);
}

void test::CreativeActive() {
    GameDatas::gameDataReso().humanMaxCardLevel = kPreparedHumanCap;
    // Cards may have arrived during the delay, so the board is cleared once more.
    ClearAllGrid();
    for (const PreparedCard& card : kPreparedBoard) CardCreate(card.x, card.y, CardType::human, card.level);
}

}  // namespace epochs
