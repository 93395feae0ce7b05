// SPDX-License-Identifier: MIT
#include "game/persistence/RecordMender.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/model/GameDatas.hpp"
#include "game/persistence/SaveFileLoader.hpp"

namespace epochs {
namespace {

// A fresh copy on each call, so one case's mending cannot leak into the next. It is both the
// record a text is loaded onto and the source of expected fallback values.
GameDatasScriptable Shipped() {
    return LoadAuthoredRecord("GameDatasReso");
}

// The kind is a plain int, not a CardType, so that a case can write kinds that do not exist, such
// as 7 or -1. The defaults of 1 for level and movement keep a cell valid in whatever the case is
// not about.
std::string CellText(int x, int y, int kind, int level = 1, int movement = 1) {
    return R"({"gridX":)" + std::to_string(x) + R"(,"gridY":)" + std::to_string(y) + R"(,"cardType":)" +
           std::to_string(kind) + R"(,"cardLevel":)" + std::to_string(level) + R"(,"movement":)" +
           std::to_string(movement) + "}";
}

// Puts a comma before each cell but the first, so an empty list still gives valid JSON.
std::string Board(const std::vector<std::string>& cells) {
    std::string text = R"({"activeGridObjects":[)";
    for (std::size_t i = 0; i < cells.size(); ++i) text += (i > 0 ? "," : "") + cells[i];
    return text + "]}";
}

// Fills rows of six, so card 7 lands on (1, 1). Each card has its own cell, which leaves the
// number of wonders as the only thing to mend.
std::string ManyWonders(int count) {
    std::vector<std::string> cells;
    for (int i = 0; i < count; ++i) cells.push_back(CellText(i % 6, i / 6, 4, 0));
    return Board(cells);
}

// Repeats a single name, so only the rule against repeated entries applies, however long the list
// is.
std::string ManySkills(int count) {
    std::string text = R"({"activeSkills":[)";
    for (int i = 0; i < count; ++i) text += (i > 0 ? ",\"seed\"" : "\"seed\"");
    return text + "]}";
}

// Names run from s0 upwards with no repeats, so the limit on the list's length is the only rule
// that applies.
std::string DistinctSkills(int count) {
    std::string text = R"({"activeSkills":[)";
    for (int i = 0; i < count; ++i) text += (i > 0 ? ",\"s" : "\"s") + std::to_string(i) + "\"";
    return text + "]}";
}

// Each case: a file whose values are well formed but unusable, what the note says, and what the
// record holds afterwards.
struct Case {
    const char* name;
    std::string text;
    // A fragment that the note must contain, not its whole text.
    const char* note;
    // Looks at the mended record, so a case passes only if the value was corrected as well as
    // reported.
    std::function<void(const GameDatasScriptable&)> check;
};

// Each text may break one rule only, because the loop below expects exactly one note. A new case
// must therefore keep its other values within their ranges.
TEST(RecordMender, HostileValuesAreClampedOrDroppedWithANote) {
    const std::vector<Case> cases = {
        {"era past the last", R"({"activeEra":99})", "activeEra 99 lies outside 0 to 6",
         [](auto& r) { EXPECT_EQ(r.activeEra, Eras::modernEra); }},
        {"era below the first", R"({"activeEra":-1})", "activeEra -1",
         [](auto& r) { EXPECT_EQ(r.activeEra, Eras::ancientEra); }},
        {"technology step past any game", R"({"activeUpgradeLevel":2000000000})",
         "activeUpgradeLevel 2000000000 lies outside 0 to 1000000000",
         [](auto& r) { EXPECT_EQ(r.activeUpgradeLevel, 1'000'000'000); }},
        {"negative technology step", R"({"activeUpgradeLevel":-3})", "activeUpgradeLevel -3",
         [](auto& r) { EXPECT_EQ(r.activeUpgradeLevel, 0); }},
        {"no thresholds at all", R"({"upgradeLevels":[],"activeUpgradeLevel":2})", "upgradeLevels is empty",
         [](auto& r) {
             // An empty list cannot be clamped, so the shipped thresholds take its place. The step
             // of 2 is in range and stays.
             EXPECT_EQ(r.upgradeLevels, Shipped().upgradeLevels);
             EXPECT_EQ(r.activeUpgradeLevel, 2);
         }},
        {"a beast rate past a percentage", R"({"beastRate":250.5})", "beastRate 250.5",
         [](auto& r) { EXPECT_EQ(r.beastRate, 100.0f); }},
        {"a negative beast rate", R"({"beastRate":-1})", "beastRate -1",
         [](auto& r) { EXPECT_EQ(r.beastRate, 0.0f); }},
        {"card levels outside their kind's",
         R"({"foodMaxCardLevel":4,"activeGridObjects":[{"gridX":0,"gridY":0,"cardLevel":0},)"
         R"({"gridX":1,"gridY":0,"cardLevel":-5},{"gridX":2,"gridY":0,"cardLevel":11},)"
         R"({"gridX":3,"gridY":0,"cardLevel":2147483647},{"gridX":4,"gridY":0,"cardLevel":-2147483648},)"
         R"({"gridX":5,"gridY":0,"cardLevel":3}]})",
         "activeGridObjects: set the level of 5 cards into its kind's minimum level and cap",
         [](auto& r) {
             std::vector<int> levels;
             for (const GridObj& cell : r.activeGridObjects) levels.push_back(cell.cardLevel);
             // With a minimum of 1 and a cap of 4, the levels 0, -5 and the lowest int rise to 1,
             // while 11 and the highest int fall to 4. Level 3 is untouched, hence five cards in
             // the note.
             EXPECT_EQ(levels, (std::vector<int>{1, 1, 4, 4, 1, 3}));
         }},
        {"special cards' levels past any card's",
         Board({CellText(0, 0, 3, -5), CellText(1, 0, 4, 0), CellText(2, 0, 5, 2147483647),
                CellText(3, 0, 6, 11), CellText(4, 0, 3, 10), CellText(5, 0, 6, -2147483648)}),
         "activeGridObjects: clamped the level of 4 special cards into 0 to 10",
         [](auto& r) {
             std::vector<int> levels;
             for (const GridObj& cell : r.activeGridObjects) levels.push_back(cell.cardLevel);
             // Special cards have a fixed range that includes 0, unlike the kinds with their own
             // minimum and cap. The 0 and the 10 already fit, so only four of the six are counted.
             EXPECT_EQ(levels, (std::vector<int>{0, 0, 10, 10, 10, 0}));
         }},
        {"a region opened twice", R"({"openedClouds":[2,1,2,2]})", "openedClouds: dropped 2 repeated entries",
         [](auto& r) {
             // The first of each number stays where it was, so 2, 1, 2, 2 becomes 2, 1 and is not
             // sorted.
             EXPECT_EQ(r.openedClouds, (std::vector<int>{2, 1}));
         }},
        {"cap past the templates", R"({"foodMaxCardLevel":50})", "foodMaxCardLevel 50 lies outside 1 to 10",
         [](auto& r) { EXPECT_EQ(r.foodMaxCardLevel, 10); }},
        {"minimum below 1", R"({"minHumanResoLvl":0})", "minHumanResoLvl 0",
         [](auto& r) { EXPECT_EQ(r.minHumanResoLvl, 1); }},
        {"minimum past the templates", R"({"minIndustryResoLvl":11})", "minIndustryResoLvl 11",
         [](auto& r) { EXPECT_EQ(r.minIndustryResoLvl, 10); }},
        {"negative spawn count", R"({"resourceCounter":-5})", "resourceCounter -5",
         [](auto& r) { EXPECT_EQ(r.resourceCounter, 0); }},
        {"no movement", R"({"defaultMovement":0})", "defaultMovement 0",
         [](auto& r) { EXPECT_EQ(r.defaultMovement, 1); }},
        {"endless movement", R"({"defaultMovement":2147483647})", "defaultMovement 2147483647",
         [](auto& r) { EXPECT_EQ(r.defaultMovement, 12); }},
        {"one skill repeated", ManySkills(50000), "activeSkills: dropped 49999 repeated entries",
         [](auto& r) { EXPECT_EQ(r.activeSkills, (std::vector<std::string>{"seed"})); }},
        // What the free spear and the spear's technology together wrote before a skill was held once.
        {"the spear held twice", R"({"activeSkills":["seed","spear","Hunting","spear"]})",
         "activeSkills: dropped 1 repeated entry",
         [](auto& r) {
             // The later spear is the one dropped, so the skills keep the order in which they were
             // first listed.
             EXPECT_EQ(r.activeSkills, (std::vector<std::string>{"seed", "spear", "Hunting"}));
         }},
        {"absurd skill list", DistinctSkills(300),
         "activeSkills holds 300 names, more than 256: kept the newest 256",
         [](auto& r) {
             // The size is asserted first because front and back need a list that is not empty.
             // New names are at the end, so 300 - 256 = 44 are cut from the front, s0 to s43.
             ASSERT_EQ(r.activeSkills.size(), 256u);
             EXPECT_EQ(r.activeSkills.front(), "s44");
             EXPECT_EQ(r.activeSkills.back(), "s299");
         }},
        // Numbers the game adds, subtracts or negates: held far inside int, so nothing overflows.
        {"a round's food at the end of int", R"({"foodExpensePerRound":-2147483648})",
         "foodExpensePerRound -2147483648 lies outside -1000000 to 1000000",
         [](auto& r) { EXPECT_EQ(r.foodExpensePerRound, -1'000'000); }},
        {"food at the end of int", R"({"sourceFood":-2147483648})", "sourceFood -2147483648",
         [](auto& r) { EXPECT_EQ(r.sourceFood, -1'000'000'000); }},
        {"human points at the end of int", R"({"sourceHuman":2147483647})", "sourceHuman 2147483647",
         [](auto& r) { EXPECT_EQ(r.sourceHuman, 1'000'000'000); }},
        {"a skill discount at the end of int", R"({"skillCostReduce":-2147483648})", "skillCostReduce",
         [](auto& r) { EXPECT_EQ(r.skillCostReduce, -1'000'000); }},
        {"spawn count at the end of int", R"({"resourceCounter":2147483647})", "resourceCounter 2147483647",
         [](auto& r) { EXPECT_EQ(r.resourceCounter, 1'000'000'000); }},
        {"rounds at the end of int", R"({"roundsPlayed":2147483647})", "roundsPlayed 2147483647",
         [](auto& r) { EXPECT_EQ(r.roundsPlayed, 1'000'000'000); }},
        {"a threshold past any count", R"({"upgradeLevels":[3,2147483647,-5]})",
         "upgradeLevels: clamped 2 of",
         [](auto& r) {
             // Each threshold is clamped on its own and keeps its place: 3 fits, the highest int
             // becomes 1,000,000,000 and -5 becomes 0. The list is not put in rising order.
             EXPECT_EQ(r.upgradeLevels, (std::vector<int>{3, 1'000'000'000, 0}));
         }},
        {"a rocket's rounds at the end of int",
         R"({"activeGridObjects":[{"gridX":1,"gridY":1,"cardType":5,"tempValue":-2147483648}]})",
         "clamped the tempValue of 1 card",
         [](auto& r) { EXPECT_EQ(r.activeGridObjects.at(0).tempValue, -1'000'000); }},
        {"a best era past the last", R"({"bestEra":40})", "bestEra 40",
         [](auto& r) { EXPECT_EQ(r.bestEra, Eras::modernEra); }},
        {"cards off the board", Board({CellText(6, 0, 0), CellText(0, -1, 0), CellText(2, 2, 1)}),
         "dropped 2 cards not on the board (the first at (6, 0))",
         [](auto& r) {
             // Column 6 is one past the last and row -1 is before the first, so only the card at
             // (2, 2) is left.
             ASSERT_EQ(r.activeGridObjects.size(), 1u);
             EXPECT_EQ(r.activeGridObjects[0].gridX, 2);
         }},
        {"a kind that does not exist", Board({CellText(1, 1, 7), CellText(1, 2, -1), CellText(1, 3, 2)}),
         "dropped 2 cards of no known kind", [](auto& r) { EXPECT_EQ(r.activeGridObjects.size(), 1u); }},
        {"two cards on one cell", Board({CellText(3, 3, 0, 1), CellText(3, 3, 1, 1)}),
         "dropped 1 card on a cell that already holds a card (the first at (3, 3))",
         [](auto& r) {
             // The order in the file decides: the food card comes first and keeps the cell, and
             // the industry card is dropped.
             ASSERT_EQ(r.activeGridObjects.size(), 1u);
             EXPECT_EQ(r.activeGridObjects[0].cardType, CardType::food) << "the first card stays";
         }},
        {"more wonders than templates", ManyWonders(12), "dropped 2 cards beyond the wonders",
         [](auto& r) { EXPECT_EQ(r.activeGridObjects.size(), 10u); }},
        {"a card of endless movement", Board({CellText(0, 0, 0, 1, 99999), CellText(0, 1, 0, 1, -4)}),
         "clamped the movement of 2 cards into 0 to 12",
         [](auto& r) {
             EXPECT_EQ(r.activeGridObjects[0].movement, 12);
             // A card may have no movement left, so -4 becomes 0 here, whereas defaultMovement is
             // raised to at least 1.
             EXPECT_EQ(r.activeGridObjects[1].movement, 0);
         }},
    };
    for (const Case& c : cases) {
        // Members that the text leaves out keep their shipped values, and those need no mending of
        // their own.
        GameDatasScriptable record = Shipped();
        const SaveTextReport report = LoadSaveText(c.text, record);
        EXPECT_EQ(report.result, SaveTextReport::Result::Mended) << c.name;
        // Asserted because the first note is read next. A failure here ends the whole test, and
        // the cases after it do not run.
        ASSERT_EQ(report.notes.size(), 1u) << c.name;
        EXPECT_NE(report.notes[0].find(c.note), std::string::npos) << c.name << ": " << report.notes[0];
        c.check(record);
    }
}

TEST(RecordMender, AGoodRecordNeedsNoMending) {
    for (const GameDatasScriptable& good : {Shipped(), LoadAuthoredRecord("GameDataDefault")}) {
        GameDatasScriptable record = good;
        std::vector<std::string> notes;
        // The record is checked against an equal copy of itself, so any note or change would come
        // from a rule that the authored data breaks.
        MendRecord(good, record, notes);
        // The message is built only when the check fails, so front is not called on an empty list.
        EXPECT_TRUE(notes.empty()) << notes.front();
        EXPECT_EQ(record, good);
    }
}

TEST(RecordMender, EveryCellOfAFullBoardIsKept) {
    std::vector<std::string> cells;
    for (int x = 0; x < 6; ++x) {
        // The kinds cycle through all seven, and level 1 suits both ordinary and special cards.
        // Kind 4 falls on seven cells, five where x + y is 4 and two where it is 11, which stays
        // within the ten wonders allowed.
        for (int y = 0; y < 8; ++y) cells.push_back(CellText(x, y, (x + y) % 7, 1));
    }
    GameDatasScriptable record = Shipped();
    const SaveTextReport report = LoadSaveText(Board(cells), record);
    // Loaded, not Mended, shows that no card was altered, which the count of 48 alone would not.
    EXPECT_EQ(report.result, SaveTextReport::Result::Loaded);
    EXPECT_EQ(record.activeGridObjects.size(), 48u);
}

}  // namespace
}  // namespace epochs
