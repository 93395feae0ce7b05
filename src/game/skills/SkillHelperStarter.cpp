// SPDX-License-Identifier: MIT
#include "game/skills/SkillHelperStarter.hpp"

#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/rules/SkillRules.hpp"
#include "game/skills/SkillHelper.hpp"

namespace epochs {

// Turns the rule of a skill into one call on the shared glow helper, and puts the glows out again
// on release. Both methods do nothing in the tutorial or while no helper exists, so callers need
// no check of their own. A highlight without a case here lights nothing.
void SkillHelperStarter::ShowHelpers(SkillName skillName) {
    SkillHelper* helper = SkillHelper::instance;
    if (GameStates::gameState == GameStatesEnum::Tutorial || helper == nullptr) return;
    const rules::SkillRule& rule = rules::RuleOf(skillName);
    switch (rule.highlight) {
        case rules::Highlight::empty:
            helper->Show_JustEmpty();
            break;
        case rules::Highlight::beasts:
            helper->Show_JustBeasts();
            break;
        // A hintUpToMovement of 0 sets no limit. With a limit of 2, the glows come on at a default
        // movement of 1 or 2 and stay dark at 3.
        case rules::Highlight::defaultMovement:
            // A movement skill's hint goes dark once every card moves farther than it would add to.
            if (rule.hintUpToMovement == 0 ||
                GameDatas::gameDataReso().defaultMovement <= rule.hintUpToMovement)
                helper->Show_AllCardsDefaultMovement();
            break;
        case rules::Highlight::lowCardsNoWonder:
            helper->ShowCardsBelow(rule.level, false);
            break;
        case rules::Highlight::lowCards:
            helper->ShowCardsBelow(rule.level, true);
            break;
        case rules::Highlight::warBlocks:
            helper->Show_SkillRadioResidance();
            break;
    }
}

void SkillHelperStarter::UnshowHelpers() {
    if (GameStates::gameState == GameStatesEnum::Tutorial || SkillHelper::instance == nullptr) return;
    SkillHelper::instance->CloseAll();
}

}  // namespace epochs
