// SPDX-License-Identifier: MIT
#include "game/board/BoardReader.hpp"

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {

// Translates the live grid into the plain board that the rules work on. ReadCell sorts one entry
// into empty, blocked or card, and fills in kind, level and movement for a card alone. ReadBoard
// adds the numbers from the game data and reads its cells through ReadCell, as MatrixCells does,
// so both see a cell alike.
rules::Cell ReadCell(const GridSystem& grid, int x, int y) {
    rules::Cell cell;
    const engine::GameObject* entry = grid.CellObject(x, y);
    if (entry == nullptr) return cell;
    const Resource* card = entry->GetComponent<Resource>();
    if (card == nullptr || !card->gridObject) {
        cell.blocked = true;
        return cell;
    }
    const GridObj& record = *card->gridObject;
    if (!record.obj) {
        cell.blocked = true;
        // The record is still there without its object, so its kind can be asked.
        cell.outgoing = record.cardType != CardType::beast && record.cardType != CardType::warBlock;
        return cell;
    }
    // Such a cell blocks but is not marked outgoing.
    if (IsLeaving(*card)) {
        cell.blocked = true;
        return cell;
    }
    cell.card = true;
    cell.kind = record.cardType;
    cell.level = record.cardLevel;
    cell.movement = record.movement;
    return cell;
}

rules::Board ReadBoard() {
    rules::Board board;
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    board.caps = {data.foodMaxCardLevel, data.industryMaxCardLevel, data.humanMaxCardLevel};
    board.minLevels = {data.minFoodResoLvl, data.minIndustryResoLvl, data.minHumanResoLvl};
    board.extraFood = data.extraFoodPassive;
    board.extraHuman = data.extraCulturePassive;
    board.defaultMovement = data.defaultMovement;
    const GridSystem* grid = GridSystem::Instance;
    // The caps, levels and bonuses above are filled in even then.
    if (grid == nullptr) return board;
    for (int x = 0; x < rules::Board::kColumns; ++x) {
        for (int y = 0; y < rules::Board::kRows; ++y) board.at(x, y) = ReadCell(*grid, x, y);
    }
    return board;
}

}  // namespace epochs
