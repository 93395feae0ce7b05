// SPDX-License-Identifier: MIT
#include "game/skills/UnlockSpear.hpp"

#include "game/model/GameDatas.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/SkillOpener.hpp"

namespace epochs {

void UnlockSpear::ClickFunc() {
    // One spear per press: a second press while the button shrinks away would grant another.
    if (pressed()) return;
    ShrinkAway();
    SkillManager::SpearSkillAddAction.Raise();
}

bool UnlockSpear::Worthwhile() {
    // The lesson hands out its own cards; a spear pressed in the middle of it would muddle the hand.
    return GameDatas::gameDataReso().tutorialComplete &&
           !SkillOpener::SkillActiveControl(std::string(ToString(SkillName::spear)));
}

}  // namespace epochs
