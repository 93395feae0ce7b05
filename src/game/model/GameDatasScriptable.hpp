// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <vector>

#include "engine/World.hpp"
#include "game/model/Enums.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

// The whole persistent state of a game, plus the templates cards are made from. There is one live
// record (GameDatas::gameDataReso); the save file is this record, member by member, in this order.
struct GameDatasScriptable {
    int resourceCounter = 0;
    int foodMaxCardLevel = 1;
    int industryMaxCardLevel = 1;
    int humanMaxCardLevel = 1;
    int sourceFood = 0;
    int sourceIndustry = 0;
    int sourceHuman = 0;
    int startFood = 15;
    int foodExpensePerRound = 1;
    int activeUpgradeLevel = 0;
    std::vector<int> upgradeLevels;
    std::vector<engine::TemplateRef> resourceFoods;
    std::vector<engine::TemplateRef> resourceIndustries;
    std::vector<engine::TemplateRef> resourceHumans;
    int minFoodResoLvl = 1;
    int minIndustryResoLvl = 1;
    int minHumanResoLvl = 1;
    std::vector<std::string> activeSkills;
    engine::TemplateRef beast;
    engine::TemplateRef warBlock;
    std::vector<engine::TemplateRef> wonders;
    engine::TemplateRef rocketCard;
    engine::TemplateRef sparksParticlePref;
    float beastRate = 0.0f;
    Eras activeEra = Eras::ancientEra;
    std::vector<GridObj> activeGridObjects;
    bool eraComplete = false;
    int extraCulturePassive = 0;
    int extraFoodPassive = 0;
    int skillCostReduce = 0;
    int defaultMovement = 1;
    bool vibrationSetting = true;
    bool soundSetting = true;
    bool tutorialComplete = false;
    // Kept after the members above so that a file written before them loads as it always did: the
    // rounds of this game, and the furthest game so far (its era, then its technologies taken).
    int roundsPlayed = 0;
    Eras bestEra = Eras::ancientEra;
    int bestTechnologies = 0;
    // The cloud regions opened in this game, by cloudId. Older files lack it; their clouds are told
    // apart by the level and the saved board as before.
    std::vector<int> openedClouds;
    // The player's records over all games, after everything above so that older files load as before.
    // A restart carries them into the new game's record. `gameCounted` says this game's end is already
    // in them; `dailyDate` names the date whose daily game this is (yyyymmdd, 0 for a game of its own).
    int bestScore = 0;
    int gamesPlayed = 0;
    int gamesWon = 0;
    int fastestWin = 0;  // the rounds of the fastest won game, 0 before the first win
    int bestFoodLevel = 0;
    int bestIndustryLevel = 0;
    int bestHumanLevel = 0;
    bool gameCounted = false;
    int dailyDate = 0;
    int dailyBestDate = 0;  // the daily game whose best score `dailyBestScore` is
    int dailyBestScore = 0;

    // Turns this record into a fresh game: every member takes the default record's value, the lists
    // copied element by element so that nothing done to this record reaches the default one.
    void Reset();

    // Visits every member in declaration order with its saved name: the one list that the save file,
    // the state dump and the loader all follow.
    template <typename Self, typename Visitor>
    static void VisitMembers(Self& d, Visitor&& v) {
        v("resourceCounter", d.resourceCounter);
        v("foodMaxCardLevel", d.foodMaxCardLevel);
        v("industryMaxCardLevel", d.industryMaxCardLevel);
        v("humanMaxCardLevel", d.humanMaxCardLevel);
        v("sourceFood", d.sourceFood);
        v("sourceIndustry", d.sourceIndustry);
        v("sourceHuman", d.sourceHuman);
        v("startFood", d.startFood);
        v("foodExpensePerRound", d.foodExpensePerRound);
        v("activeUpgradeLevel", d.activeUpgradeLevel);
        v("upgradeLevels", d.upgradeLevels);
        v("resourceFoods", d.resourceFoods);
        v("resourceIndustries", d.resourceIndustries);
        v("resourceHumans", d.resourceHumans);
        v("minFoodResoLvl", d.minFoodResoLvl);
        v("minIndustryResoLvl", d.minIndustryResoLvl);
        v("minHumanResoLvl", d.minHumanResoLvl);
        v("activeSkills", d.activeSkills);
        v("beast", d.beast);
        v("warBlock", d.warBlock);
        v("wonders", d.wonders);
        v("rocketCard", d.rocketCard);
        v("sparksParticlePref", d.sparksParticlePref);
        v("beastRate", d.beastRate);
        v("activeEra", d.activeEra);
        v("activeGridObjects", d.activeGridObjects);
        v("eraComplete", d.eraComplete);
        v("extraCulturePassive", d.extraCulturePassive);
        v("extraFoodPassive", d.extraFoodPassive);
        v("skillCostReduce", d.skillCostReduce);
        v("defaultMovement", d.defaultMovement);
        v("vibrationSetting", d.vibrationSetting);
        v("soundSetting", d.soundSetting);
        v("tutorialComplete", d.tutorialComplete);
        v("roundsPlayed", d.roundsPlayed);
        v("bestEra", d.bestEra);
        v("bestTechnologies", d.bestTechnologies);
        v("openedClouds", d.openedClouds);
        v("bestScore", d.bestScore);
        v("gamesPlayed", d.gamesPlayed);
        v("gamesWon", d.gamesWon);
        v("fastestWin", d.fastestWin);
        v("bestFoodLevel", d.bestFoodLevel);
        v("bestIndustryLevel", d.bestIndustryLevel);
        v("bestHumanLevel", d.bestHumanLevel);
        v("gameCounted", d.gameCounted);
        v("dailyDate", d.dailyDate);
        v("dailyBestDate", d.dailyBestDate);
        v("dailyBestScore", d.dailyBestScore);
    }

    friend bool operator==(const GameDatasScriptable&, const GameDatasScriptable&) = default;
};

}  // namespace epochs
