// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "engine/Json.hpp"
#include "game/model/GameDataJson.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {
namespace {

// Checks the game record from its defaults to its JSON form. A record gets its values in three
// ways: from the code when constructed, from an authored record loaded by name, or from JSON read
// over what it already holds. The tests compare whole records where they can, so a member that is
// lost or altered shows up without being named.
TEST(GameDataTest, ResetCopiesTheDefaultRecordAndStaysIndependentOfIt) {
    GameDatasScriptable record;
    record.upgradeLevels = {99, 98};
    record.activeSkills = {"spear", "wheel"};
    record.activeGridObjects.resize(3);
    record.sourceFood = 77;
    record.Reset();
    const GameDatasScriptable defaults = LoadAuthoredRecord("GameDataDefault");
    EXPECT_EQ(record, defaults);
    // Changes the lists that the first reset filled. Had Reset shared them with the stored
    // default, the 5 and "seed" would come back with the second reset.
    record.upgradeLevels.push_back(5);
    record.activeSkills.push_back("seed");
    record.Reset();
    EXPECT_EQ(record, defaults) << "a second reset in the same run gives the default state again";
}

TEST(GameDataTest, ConstructedRecordsHaveTheCodeDefaults) {
    // These values matter beyond a new record: a text read with TemplateMembers::Keep leaves them
    // in place for members it does not mention, as startFood shows further down.
    const GameDatasScriptable record;
    EXPECT_EQ(record.foodMaxCardLevel, 1);
    EXPECT_EQ(record.startFood, 15);
    EXPECT_EQ(record.foodExpensePerRound, 1);
    EXPECT_EQ(record.defaultMovement, 1);
    EXPECT_TRUE(record.vibrationSetting);
    EXPECT_TRUE(record.soundSetting);
    EXPECT_FALSE(record.tutorialComplete);
    const GridObj cell;
    EXPECT_EQ(cell.movement, 1) << "a new record can be dragged until its card settles";
    EXPECT_EQ(cell.cardType, CardType::food);
}

TEST(GameDataTest, AuthoredRecordsMeetWhatTheGameRelieson) {
    for (const char* name : {"GameDatasReso", "GameDataDefault"}) {
        SCOPED_TRACE(name);
        const GameDatasScriptable record = LoadAuthoredRecord(name);
        EXPECT_GE(record.upgradeLevels.size(), 44u) << "a threshold for every technology step";
        // Fatal, because the next line reads element 0.
        ASSERT_FALSE(record.upgradeLevels.empty());
        EXPECT_LE(record.upgradeLevels[0], 3) << "reachable by the lesson's merge of three level-1 humans";
        // Goes through pointers, so the three lists are not copied; they must share one type for
        // this to compile.
        for (const auto* list : {&record.resourceFoods, &record.resourceIndustries, &record.resourceHumans}) {
            EXPECT_GE(list->size(), 8u);
            for (auto ref : *list) EXPECT_TRUE(ref);
        }
        EXPECT_GE(record.minFoodResoLvl, 1);
        EXPECT_TRUE(record.beast && record.warBlock && record.rocketCard && record.sparksParticlePref);
        EXPECT_FALSE(record.wonders.empty());
    }
}

TEST(GameDataTest, JsonRoundTripKeepsEveryMemberInOrder) {
    GameDatasScriptable record = LoadAuthoredRecord("GameDatasReso");
    // 0.1f has no exact binary value, so the comparison at the end holds only if the writer keeps
    // enough digits to read the same float back.
    record.beastRate = 0.1f;
    record.activeEra = Eras::modernEra;
    record.activeSkills = {"radioresistance"};
    GridObj cell;
    cell.gridX = 5;
    cell.gridY = 7;
    cell.gridPos = {1.875f, -1.25f, 0.0f};
    cell.cardType = CardType::rocketCard;
    cell.tempValue = 4;
    record.activeGridObjects = {cell};
    const std::string text = WriteGameData(record);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_NE(text.find("\"activeEra\":6"), std::string::npos) << "eras are written as numbers";
    const auto json = engine::json::Parse(text);
    ASSERT_TRUE(json);
    std::vector<std::string> names;
    for (const auto& [name, value] : json->items()) names.push_back(name);
    std::vector<std::string> expected;
    GameDatasScriptable::VisitMembers(record,
                                      [&](const char* name, const auto&) { expected.emplace_back(name); });
    // Both lists are ordered, so a JSON object that sorted its names would fail here even with
    // every member present.
    EXPECT_EQ(names, expected);
    GameDatasScriptable read;
    ASSERT_TRUE(ReadGameData(*json, read, TemplateMembers::Read, nullptr));
    // The record read into began with the code defaults, so it equals the changed authored one
    // only if the differing members were all carried over.
    EXPECT_EQ(read, record);
}

TEST(GameDataTest, ReadingOverwritesOnlyWhatTheTextHolds) {
    GameDatasScriptable record;
    record.tutorialComplete = true;
    record.sourceFood = 9;
    std::string error;
    // A member the record does not know is passed over; it neither fails the read nor sets an
    // error.
    ASSERT_TRUE(ReadGameData(*engine::json::Parse(R"({"sourceFood":4,"unknownMember":[1,2]})"), record,
                             TemplateMembers::Keep, &error))
        << error;
    EXPECT_EQ(record.sourceFood, 4);
    EXPECT_TRUE(record.tutorialComplete) << "a missing member keeps its value";
    // The bad member comes before a good one. startFood must still be 15 and not 1, so a text is
    // taken as a whole or not at all.
    EXPECT_FALSE(ReadGameData(*engine::json::Parse(R"({"sourceFood":"many","startFood":1})"), record,
                              TemplateMembers::Keep, &error));
    EXPECT_NE(error.find("sourceFood"), std::string::npos);
    EXPECT_EQ(record.startFood, 15) << "a rejected text changes nothing";
}

TEST(GameDataTest, SkillNamesMatchTheirMemberNames) {
    EXPECT_EQ(ToString(SkillName::radioresistance), "radioresistance");
    EXPECT_EQ(SkillNameFromString("radioresistance"), SkillName::radioresistance);
    // Unlike language codes, skill names are matched with their case.
    EXPECT_EQ(SkillNameFromString("Radioresistance"), std::nullopt);
}

}  // namespace
}  // namespace epochs
