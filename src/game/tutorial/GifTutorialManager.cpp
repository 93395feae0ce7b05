#include "game/tutorial/GifTutorialManager.hpp"

#include "game/model/GameStates.hpp"

namespace epochs {

void GifTutorialManager::SkillActive(SkillName skillName) {
    GameStates::gameState = GameStatesEnum::upgrade;
    switch (skillName) {
        case SkillName::wheel:
            activePanel = wheel;
            break;
        case SkillName::religious:
            activePanel = religi;
            break;
        case SkillName::craft:
            activePanel = craft;
            break;
        case SkillName::currency:
            activePanel = currency;
            break;
        case SkillName::gunpower:
            activePanel = gunpower;
            break;
        case SkillName::train:
            activePanel = train;
            break;
        case SkillName::fertilizer:
            activePanel = fertilizer;
            break;
        case SkillName::radioresistance:
            activePanel = radio;
            break;
        case SkillName::rocket:
            activePanel = rocket;
            break;
        case SkillName::plane:
            activePanel = plane;
            break;
        case SkillName::mechanization:
            activePanel = mechanic;
            break;
        default:
            activePanel = spear;
            break;
    }
    if (activePanel) activePanel->SetActive(true);
    if (blackBg) blackBg->SetActive(true);
}

void GifTutorialManager::SkillPanelClose() {
    if (activePanel) activePanel->SetActive(false);
    if (blackBg) blackBg->SetActive(false);
    GameStates::gameState = GameStatesEnum::game;
}

}  // namespace epochs
