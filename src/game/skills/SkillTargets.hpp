// SPDX-License-Identifier: MIT
#pragma once

#include "engine/GameObject.hpp"
#include "game/board/Resource.hpp"
#include "game/model/Enums.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GridObj.hpp"
#include "game/rules/LevelUpRule.hpp"

namespace epochs {

// The target tests the skills share. A cell covered by a cloud holds a lock object, not a card, so it
// is neither empty nor a card.

inline bool IsEmptyCell(const GridObj& target) {
    return !target.obj;
}

inline bool IsStandingBeast(const GridObj& target) {
    const engine::GameObject* object = target.obj.get();
    if (object == nullptr || !object->CompareTag("Beast")) return false;
    const auto* beast = object->GetComponent<Resource>();
    return beast != nullptr && !IsLeaving(*beast);
}

inline bool HoldsCard(const GridObj& target) {
    const engine::GameObject* object = target.obj.get();
    return object != nullptr && object->GetComponent<Resource>() != nullptr;
}

// A food, industry or human card: the only kinds the card factory can level up.
inline bool IsResourceCard(const GridObj& target) {
    return HoldsCard(target) && IsResource(target.cardType);
}

// The level cap of a resource kind, as the card factory clamps level-ups to it.
inline int LevelCapOf(CardType kind) {
    const GameDatasScriptable& data = GameDatas::gameDataReso();
    switch (kind) {
        case CardType::food:
            return data.foodMaxCardLevel;
        case CardType::industry:
            return data.industryMaxCardLevel;
        default:
            return data.humanMaxCardLevel;
    }
}

// A food, industry or human card that a level-up to `asked` would raise.
inline bool RaisableTo(const GridObj& target, int asked) {
    return IsResourceCard(target) && LevelUpRaises(target.cardLevel, asked, LevelCapOf(target.cardType));
}

}  // namespace epochs
