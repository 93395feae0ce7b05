// SPDX-License-Identifier: MIT
#include "game/board/BoardReader.hpp"

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {

rules::Board ReadBoard() {
    rules::Board board;
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    board.caps = {data.foodMaxCardLevel, data.industryMaxCardLevel, data.humanMaxCardLevel};
    board.minLevels = {data.minFoodResoLvl, data.minIndustryResoLvl, data.minHumanResoLvl};
    board.extraFood = data.extraFoodPassive;
    board.extraHuman = data.extraCulturePassive;
    board.defaultMovement = data.defaultMovement;
    const GridSystem* grid = GridSystem::Instance;
    if (grid == nullptr) return board;
    for (int x = 0; x < rules::Board::kColumns; ++x) {
        for (int y = 0; y < rules::Board::kRows; ++y) {
            const engine::GameObject* entry = grid->CellObject(x, y);
            if (entry == nullptr) continue;
            rules::Cell& cell = board.at(x, y);
            const Resource* card = entry->GetComponent<Resource>();
            if (card == nullptr || !card->gridObject || !card->gridObject->obj || IsLeaving(*card)) {
                cell.blocked = true;
                continue;
            }
            cell.card = true;
            cell.kind = card->gridObject->cardType;
            cell.level = card->gridObject->cardLevel;
            cell.movement = card->gridObject->movement;
        }
    }
    return board;
}

}  // namespace epochs
