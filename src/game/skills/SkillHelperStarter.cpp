// SPDX-License-Identifier: MIT
#include "game/skills/SkillHelperStarter.hpp"

#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/skills/SkillHelper.hpp"

namespace epochs {

namespace {
// The train's hint stays dark once every card moves farther than a train would add to.
constexpr int kTrainHintLimit = 2;
}  // namespace

void SkillHelperStarter::ShowHelpers(SkillName skillName) {
    SkillHelper* helper = SkillHelper::instance;
    if (GameStates::gameState == GameStatesEnum::Tutorial || helper == nullptr) return;
    switch (skillName) {
        case SkillName::seed:
        case SkillName::religious:
        case SkillName::fertilizer:
        case SkillName::rocket:
            helper->Show_JustEmpty();
            break;
        case SkillName::spear:
        case SkillName::gunpower:
            helper->Show_JustBeasts();
            break;
        case SkillName::wheel:
        case SkillName::plane:
            helper->Show_AllCardsDefaultMovement();
            break;
        case SkillName::train:
            if (GameDatas::gameDataReso().defaultMovement <= kTrainHintLimit)
                helper->Show_AllCardsDefaultMovement();
            break;
        case SkillName::craft:
            helper->Show_SkillCraft();
            break;
        case SkillName::currency:
            helper->Show_SkillCurrency();
            break;
        case SkillName::mechanization:
            helper->Show_SkillMechanization();
            break;
        case SkillName::radioresistance:
            helper->Show_SkillRadioResidance();
            break;
    }
}

void SkillHelperStarter::UnshowHelpers() {
    if (GameStates::gameState == GameStatesEnum::Tutorial || SkillHelper::instance == nullptr) return;
    SkillHelper::instance->CloseAll();
}

}  // namespace epochs
