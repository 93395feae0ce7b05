// SPDX-License-Identifier: MIT
#include "game/skills/SkillRelease.hpp"

#include "game/board/GridSystem.hpp"
#include "game/economy/SourceManager.hpp"

namespace epochs {

GridObjPtr ReleasedOver(engine::Vec3 where, int price,
                        const std::function<bool(const GridObj& target)>& allowed) {
    // Read before the target, as the player's industry stood at the moment of release.
    const int industry = SourceManager::SpendableIndustry();
    GridObjPtr target = GridSystem::CardInThisPosition(where);
    if (target->gridPos == GridSystem::kOffBoard || (allowed && !allowed(*target))) return nullptr;
    if (industry < price) {
        SourceManager::SourceUpdateAction.Raise(CardType::industry, 0);
        return nullptr;
    }
    return target;
}

}  // namespace epochs
