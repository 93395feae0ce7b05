// SPDX-License-Identifier: MIT
#include "game/persistence/RecordMender.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>
#include <unordered_set>
#include <utility>

#include "game/board/GridSystem.hpp"
#include "game/economy/DailyGame.hpp"
#include "game/model/Saturating.hpp"

namespace epochs {

namespace {

// Far more than the game's technologies and skills together; a longer list is not a real game's.
constexpr std::size_t kMostActiveSkills = 256;
// Far more regions than a board of 48 cells can be divided into.
constexpr std::size_t kMostOpenedClouds = 48;
// Every cell of the board lies within this many steps of every other; a longer range means nothing.
constexpr int kLongestMovement = GridSystem::kColumns + GridSystem::kRows - 2;

using Notes = std::vector<std::string>;

// Caps the size before narrowing it, so that a huge list cannot turn into a negative bound. An
// empty list gives 0, so callers rule that out first: std::clamp needs its lower bound not to
// exceed its upper one.
int ListBound(std::size_t size) {
    return static_cast<int>(std::min<std::size_t>(size, INT_MAX));
}

// Clamps into [lo, hi] (lo <= hi), with a note when the value had to change.
void Clamp(Notes& notes, const char* name, int& value, int lo, int hi, const std::string& range) {
    const int clamped = std::clamp(value, lo, hi);
    if (clamped == value) return;
    // The note quotes the value as it was found, so it has to be built before the assignment
    // below.
    notes.push_back(std::string(name) + " " + std::to_string(value) + " lies outside " + std::to_string(lo) +
                    " to " + std::to_string(hi) + ", " + range + ": set to " + std::to_string(clamped));
    value = clamped;
}

// Levels count from 1 and end at the number of templates: with 5 templates, a cap of 9 becomes 5
// and a minimum of 0 becomes 1.
void MendLevels(Notes& notes, const char* kind, std::size_t templates, const char* capName, int& cap,
                const char* minName, int& min) {
    // A build without templates for a kind cannot make such cards at all; there is nothing to clamp to.
    if (templates == 0) return;
    const std::string range = std::string("the levels the ") + kind + " card templates hold";
    Clamp(notes, capName, cap, 1, ListBound(templates), range);
    Clamp(notes, minName, min, 1, ListBound(templates), range);
}

void MendThresholds(Notes& notes, const GameDatasScriptable& before, GameDatasScriptable& record) {
    if (record.upgradeLevels.empty() && !before.upgradeLevels.empty()) {
        notes.push_back("upgradeLevels is empty, which leaves no technology a threshold: kept the " +
                        std::to_string(before.upgradeLevels.size()) + " thresholds the game had");
        record.upgradeLevels = before.upgradeLevels;
    }
    // A step past the list keeps asking its last threshold, in play as after a load.
    Clamp(notes, "activeUpgradeLevel", record.activeUpgradeLevel, 0, kMostCount, "a count of technologies");
}

// Works on an int copy because Clamp writes through an int reference. A number past the last era
// becomes the last one, and a negative one becomes the first.
void MendEra(Notes& notes, GameDatasScriptable& record) {
    int era = static_cast<int>(record.activeEra);
    Clamp(notes, "activeEra", era, 0, kEraCount - 1, "the eras");
    record.activeEra = static_cast<Eras>(era);
}

// Counts the cards dropped for one reason and remembers the first, so that a file with thousands of
// bad entries still makes one line.
struct Dropped {
    const char* why;
    int count = 0;
    int firstX = 0;
    int firstY = 0;

    void Add(const GridObj& cell) {
        // The count before the increment is 0 only for the first card, so later cards raise the
        // count and leave the position alone.
        if (count++ > 0) return;
        firstX = cell.gridX;
        firstY = cell.gridY;
    }
    void Note(Notes& notes) const {
        if (count == 0) return;
        notes.push_back("activeGridObjects: dropped " + std::to_string(count) +
                        (count == 1 ? " card " : " cards ") + why + " (the first at (" +
                        std::to_string(firstX) + ", " + std::to_string(firstY) + "))");
    }
};

// The highest level any card's record can hold in play: a special card takes the level its cell's
// record had (0 when the refill brings it), which was at most a resource card's.
int MostCardLevels(const GameDatasScriptable& record) {
    return ListBound(std::max(
        {record.resourceFoods.size(), record.resourceIndustries.size(), record.resourceHumans.size()}));
}

// The level a card of the board takes when it is placed: a resource card's within its kind's minimum
// and cap (the minimum wins when they disagree), as the card factory places it; a special card's
// within 0 and `mostLevels`, the levels play leaves on a record. The level-up hints read it.
int PlacedLevel(const GameDatasScriptable& record, const GridObj& cell, int mostLevels) {
    int minimum = 0;
    int cap = 0;
    switch (cell.cardType) {
        case CardType::food:
            minimum = record.minFoodResoLvl;
            cap = record.foodMaxCardLevel;
            break;
        case CardType::industry:
            minimum = record.minIndustryResoLvl;
            cap = record.industryMaxCardLevel;
            break;
        case CardType::human:
            minimum = record.minHumanResoLvl;
            cap = record.humanMaxCardLevel;
            break;
        default:
            // A build without card templates knows no levels at all; there is nothing to clamp to.
            return mostLevels > 0 ? std::clamp(cell.cardLevel, 0, mostLevels) : cell.cardLevel;
    }
    if (cell.cardLevel < minimum) return minimum;
    if (cell.cardLevel > cap) return std::max(cap, minimum);
    return cell.cardLevel;
}

void MendBoard(Notes& notes, GameDatasScriptable& record) {
    Dropped offBoard{"not on the board"};
    Dropped unknownKind{"of no known kind"};
    Dropped doubled{"on a cell that already holds a card"};
    Dropped extraWonders{"beyond the wonders the wonder templates provide"};
    std::array<bool, GridSystem::kColumns * GridSystem::kRows> taken{};
    std::size_t wondersLeft = record.wonders.size();
    int movementsClamped = 0;
    int valuesClamped = 0;
    int levelsClamped = 0;
    int specialLevelsClamped = 0;
    const int mostLevels = MostCardLevels(record);

    std::vector<GridObj> kept;
    for (GridObj& cell : record.activeGridObjects) {
        if (cell.gridX < 0 || cell.gridX >= GridSystem::kColumns || cell.gridY < 0 ||
            cell.gridY >= GridSystem::kRows) {
            offBoard.Add(cell);
            continue;
        }
        if (!CardTypeFromInt(static_cast<int>(cell.cardType))) {
            unknownKind.Add(cell);
            continue;
        }
        auto& cellTaken = taken[static_cast<std::size_t>(cell.gridX * GridSystem::kRows + cell.gridY)];
        if (cellTaken) {
            doubled.Add(cell);
            continue;
        }
        if (cell.cardType == CardType::wonders) {
            if (wondersLeft == 0) {
                extraWonders.Add(cell);
                continue;
            }
            --wondersLeft;
        }
        if (const int level = PlacedLevel(record, cell, mostLevels); level != cell.cardLevel) {
            ++(IsResource(cell.cardType) ? levelsClamped : specialLevelsClamped);
            cell.cardLevel = level;
        }
        const int movement = std::clamp(cell.movement, 0, kLongestMovement);
        if (movement != cell.movement) ++movementsClamped;
        cell.movement = movement;
        const int rounds = std::clamp(cell.tempValue, -kMostAmount, kMostAmount);
        if (rounds != cell.tempValue) ++valuesClamped;
        cell.tempValue = rounds;
        cellTaken = true;
        kept.push_back(cell);
    }
    for (const Dropped* dropped : {&offBoard, &unknownKind, &doubled, &extraWonders}) dropped->Note(notes);
    if (levelsClamped > 0) {
        notes.push_back("activeGridObjects: set the level of " + std::to_string(levelsClamped) +
                        (levelsClamped == 1 ? " card" : " cards") + " into its kind's minimum level and cap");
    }
    if (specialLevelsClamped > 0) {
        notes.push_back("activeGridObjects: clamped the level of " + std::to_string(specialLevelsClamped) +
                        (specialLevelsClamped == 1 ? " special card" : " special cards") + " into 0 to " +
                        std::to_string(mostLevels));
    }
    if (movementsClamped > 0) {
        notes.push_back("activeGridObjects: clamped the movement of " + std::to_string(movementsClamped) +
                        (movementsClamped == 1 ? " card" : " cards") + " into 0 to " +
                        std::to_string(kLongestMovement));
    }
    if (valuesClamped > 0) {
        notes.push_back("activeGridObjects: clamped the tempValue of " + std::to_string(valuesClamped) +
                        (valuesClamped == 1 ? " card" : " cards") + " into " + std::to_string(-kMostAmount) +
                        " to " + std::to_string(kMostAmount));
    }
    record.activeGridObjects = std::move(kept);
}

void MendNumbers(Notes& notes, GameDatasScriptable& record) {
    const std::string counts = "the counters' range";
    const std::string amounts = "the amounts a round or a merge can move";
    Clamp(notes, "resourceCounter", record.resourceCounter, 0, kMostCount, "a count of spawned cards");
    for (auto [name, field] : {std::pair{"sourceFood", &record.sourceFood},
                               {"sourceIndustry", &record.sourceIndustry},
                               {"sourceHuman", &record.sourceHuman},
                               {"startFood", &record.startFood}}) {
        Clamp(notes, name, *field, -kMostCount, kMostCount, counts);
    }
    for (auto [name, field] : {std::pair{"foodExpensePerRound", &record.foodExpensePerRound},
                               {"extraCulturePassive", &record.extraCulturePassive},
                               {"extraFoodPassive", &record.extraFoodPassive},
                               {"skillCostReduce", &record.skillCostReduce}}) {
        Clamp(notes, name, *field, -kMostAmount, kMostAmount, amounts);
    }
    // A percentage; the card factory's own value past it forces a beast at every spawn.
    if (!(record.beastRate >= 0.0f && record.beastRate <= 100.0f)) {
        const float clamped = std::clamp(record.beastRate, 0.0f, 100.0f);
        notes.push_back("beastRate " + std::to_string(record.beastRate) +
                        " lies outside 0 to 100, a percentage: set to " + std::to_string(clamped));
        record.beastRate = clamped;
    }
    Clamp(notes, "roundsPlayed", record.roundsPlayed, 0, kMostCount, "a count of rounds");
    Clamp(notes, "bestTechnologies", record.bestTechnologies, 0, kMostCount, "a count of technologies");
    int bestEra = static_cast<int>(record.bestEra);
    Clamp(notes, "bestEra", bestEra, 0, kEraCount - 1, "the eras");
    record.bestEra = static_cast<Eras>(bestEra);
    for (auto [name, field] : {std::pair{"bestScore", &record.bestScore},
                               {"gamesPlayed", &record.gamesPlayed},
                               {"gamesWon", &record.gamesWon},
                               {"fastestWin", &record.fastestWin},
                               {"dailyBestScore", &record.dailyBestScore}}) {
        Clamp(notes, name, *field, 0, kMostCount, "a count of games, rounds or points");
    }
    Clamp(notes, "gamesWon", record.gamesWon, 0, record.gamesPlayed, "the games played");
    for (auto [name, field] :
         {std::pair{"dailyDate", &record.dailyDate}, {"dailyBestDate", &record.dailyBestDate}}) {
        if (*field != 0 && !DailyGame::ParseDate(DailyGame::DateText(*field))) {
            notes.push_back(std::string(name) + " " + std::to_string(*field) + " is no date: set to 0");
            *field = 0;
        }
    }
    int thresholdsClamped = 0;
    for (int& threshold : record.upgradeLevels) {
        const int clamped = std::clamp(threshold, 0, kMostCount);
        thresholdsClamped += clamped != threshold ? 1 : 0;
        threshold = clamped;
    }
    if (thresholdsClamped > 0) {
        notes.push_back("upgradeLevels: clamped " + std::to_string(thresholdsClamped) +
                        " of the thresholds into 0 to " + std::to_string(kMostCount));
    }
}

// Each name belongs in the list once: a technology is bought once, and a skill is held once however
// many ways granted it. Files written before the hand kept to that can hold the spear twice (its
// technology and the free button); the second entry outlived the gunpowder's removal of the first,
// hiding the card while the record still held it, so the free spear never came back.
void MendSkills(Notes& notes, GameDatasScriptable& record) {
    std::vector<std::string> kept;
    std::unordered_set<std::string> seen;
    std::size_t repeats = 0;
    for (std::string& name : record.activeSkills) {
        if (!seen.insert(name).second) {
            ++repeats;
            continue;
        }
        kept.push_back(std::move(name));
    }
    if (repeats > 0) {
        notes.push_back("activeSkills: dropped " + std::to_string(repeats) + " repeated " +
                        (repeats == 1 ? "entry" : "entries") + ", a name is held once");
    }
    if (kept.size() > kMostActiveSkills) {
        notes.push_back("activeSkills holds " + std::to_string(kept.size()) + " names, more than " +
                        std::to_string(kMostActiveSkills) + ": kept the newest " +
                        std::to_string(kMostActiveSkills));
        kept.erase(kept.begin(), kept.end() - static_cast<std::ptrdiff_t>(kMostActiveSkills));
    }
    record.activeSkills = std::move(kept);
}

// A region opens once a game; its number twice is a record someone else wrote.
void MendOpenedClouds(Notes& notes, GameDatasScriptable& record) {
    std::vector<int> kept;
    std::unordered_set<int> seen;
    for (const int cloudId : record.openedClouds) {
        if (seen.insert(cloudId).second) kept.push_back(cloudId);
    }
    const std::size_t repeats = record.openedClouds.size() - kept.size();
    if (repeats > 0) {
        notes.push_back("openedClouds: dropped " + std::to_string(repeats) + " repeated " +
                        (repeats == 1 ? "entry" : "entries"));
    }
    if (kept.size() > kMostOpenedClouds) {
        notes.push_back("openedClouds holds " + std::to_string(kept.size()) + " regions, more than " +
                        std::to_string(kMostOpenedClouds) + ": kept the first " +
                        std::to_string(kMostOpenedClouds));
        kept.resize(kMostOpenedClouds);
    }
    record.openedClouds = std::move(kept);
}

}  // namespace

void MendRecord(const GameDatasScriptable& before, GameDatasScriptable& record, Notes& notes) {
    MendNumbers(notes, record);
    MendLevels(notes, "food", record.resourceFoods.size(), "foodMaxCardLevel", record.foodMaxCardLevel,
               "minFoodResoLvl", record.minFoodResoLvl);
    MendLevels(notes, "industry", record.resourceIndustries.size(), "industryMaxCardLevel",
               record.industryMaxCardLevel, "minIndustryResoLvl", record.minIndustryResoLvl);
    MendLevels(notes, "human", record.resourceHumans.size(), "humanMaxCardLevel", record.humanMaxCardLevel,
               "minHumanResoLvl", record.minHumanResoLvl);
    for (auto [name, field, templates] :
         {std::tuple{"bestFoodLevel", &record.bestFoodLevel, record.resourceFoods.size()},
          {"bestIndustryLevel", &record.bestIndustryLevel, record.resourceIndustries.size()},
          {"bestHumanLevel", &record.bestHumanLevel, record.resourceHumans.size()}}) {
        if (templates > 0)
            Clamp(notes, name, *field, 0, ListBound(templates), "the levels of the card templates");
    }
    MendThresholds(notes, before, record);
    MendSkills(notes, record);
    MendEra(notes, record);
    MendBoard(notes, record);
    MendOpenedClouds(notes, record);
    Clamp(notes, "defaultMovement", record.defaultMovement, 1, kLongestMovement,
          "the movement ranges the board knows");
}

}  // namespace epochs
