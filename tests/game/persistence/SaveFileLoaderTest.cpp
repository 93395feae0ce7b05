// SPDX-License-Identifier: MIT
#include "game/persistence/SaveFileLoader.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <string>
#include <vector>

#include "engine/Json.hpp"
#include "game/model/GameDataJson.hpp"
#include "game/model/GameDatas.hpp"

namespace epochs {
namespace {

using Result = SaveTextReport::Result;

// Pins down what LoadSaveText accepts and how it reports on it, with WriteGameData supplying the
// text. Each load test hands over a record already filled from Shipped() or FullRecord(), so the
// text is laid over existing values and the whole record can be compared afterwards. The report
// then names one of three outcomes: Loaded for a good text, Mended when part of it was left out or
// a repeat or stray bytes were noted, and Unreadable when the record must stay untouched.
// FullRecord() and Cell() supply the values, and MemberNames() reads the member order back out of
// written text.
GameDatasScriptable Shipped() {
    return LoadAuthoredRecord("GameDatasReso");
}

GridObj Cell(int x, int y, CardType kind, int level, engine::Vec3 pos, int tempValue = 0) {
    GridObj cell;
    cell.gridX = x;
    cell.gridY = y;
    cell.cardType = kind;
    cell.cardLevel = level;
    cell.gridPos = pos;
    cell.tempValue = tempValue;
    return cell;
}

// Every member away from its shipped value, floats chosen to need all their digits.
GameDatasScriptable FullRecord() {
    // Starting from the shipped record gives the template references, which the loader never takes
    // from text, the same values as in the record loaded into. Otherwise the round trip could not
    // compare equal.
    GameDatasScriptable r = Shipped();
    r.resourceCounter = 123;
    r.foodMaxCardLevel = 4;
    r.industryMaxCardLevel = 3;
    r.humanMaxCardLevel = 5;
    r.sourceFood = -7;
    r.sourceIndustry = 1'000'000'000;
    r.sourceHuman = 41;
    r.startFood = 21;
    r.foodExpensePerRound = 3;
    r.activeUpgradeLevel = 17;
    r.upgradeLevels = {5,   8,   13,  21,   34,   55,   89,   144,   233,
                       377, 610, 987, 1597, 2584, 4181, 6765, 10946, 17711};
    r.minFoodResoLvl = 2;
    r.minIndustryResoLvl = 3;
    r.minHumanResoLvl = 1;
    // The last entry makes the writer escape quotes and carry multi-byte UTF-8 characters
    // unchanged.
    r.activeSkills = {"seed", "radioresistance", "cropRotat", "Ünïcödé \"quoted\""};
    r.beastRate = 0.1f + 0.33f * 51.0f;
    r.activeEra = Eras::modernEra;
    // The positions probe the number format: FLT_EPSILON added to 0.375f moves it by four float
    // steps, FLT_MIN is the smallest normal float, and -0.0f equals 0.0f under ==, so a lost sign
    // is better caught by comparing the rewritten text than by comparing values.
    r.activeGridObjects = {
        Cell(0, 0, CardType::food, 4, {-1.875f, 2.625f, 0.0f}),
        Cell(0, 7, CardType::rocketCard, 0, {-1.875f, -2.625f, 1e-7f}, 2),
        Cell(3, 2, CardType::wonders, 0, {0.375f + FLT_EPSILON, 1.125f, -0.0f}),
        Cell(5, 7, CardType::warBlock, 0, {1.875f, -2.625f, FLT_MIN}),
    };
    r.eraComplete = true;
    r.extraCulturePassive = 2;
    r.extraFoodPassive = 3;
    r.skillCostReduce = 1;
    r.defaultMovement = 2;
    r.vibrationSetting = false;
    r.soundSetting = false;
    r.tutorialComplete = true;
    return r;
}

std::vector<std::string> MemberNames(const std::string& text) {
    std::vector<std::string> names;
    // Text that does not parse becomes a default value, which is no object, so the caller gets an
    // empty list. For good text the names come in the order the parsed object holds them, which
    // the declaration order test relies on.
    const engine::json::Value parsed = engine::json::Parse(text).value_or(engine::json::Value());
    if (!parsed.is_object()) return names;
    for (const auto& [name, value] : parsed.items()) names.push_back(name);
    return names;
}

TEST(SaveFileLoader, FullRecordComesBackMemberForMemberWithExactFloats) {
    const GameDatasScriptable saved = FullRecord();
    const std::string text = WriteGameData(saved);
    GameDatasScriptable loaded = Shipped();
    // A card that is not in the saved text: a loader that appended to the board instead of
    // replacing it would end with five cards, not four.
    loaded.activeGridObjects.push_back(Cell(1, 1, CardType::food, 1, {}));

    const SaveTextReport report = LoadSaveText(text, loaded);

    EXPECT_EQ(report.result, Result::Loaded);
    EXPECT_TRUE(report.notes.empty());
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(WriteGameData(loaded), text) << "a second save is byte for byte the first";
}

TEST(SaveFileLoader, TextHoldsEveryMemberInDeclarationOrderCompactly) {
    const std::string text = WriteGameData(FullRecord());
    std::vector<std::string> declared;
    GameDatasScriptable record;
    // Only the names matter here, so a default record will do. The callback takes auto& because
    // the members differ in type.
    GameDatasScriptable::VisitMembers(record, [&](const char* name, auto&) { declared.emplace_back(name); });

    EXPECT_EQ(MemberNames(text), declared);
    EXPECT_EQ(engine::json::Write(*engine::json::Parse(text)), text)
        << "compact: no whitespace outside strings";
    EXPECT_NE(text.find(R"("activeEra":6,)"), std::string::npos) << "an era is its number";
    // The card at (0, 7) is a rocketCard, written as 5. Cell() does not set obj or movement, so
    // those show GridObj's own defaults. The z of 1e-7f must come out as 1e-07; widened to double
    // first, it would print as 1.0000000116860974e-07.
    EXPECT_NE(
        text.find(
            R"({"obj":{"instanceID":0},"gridX":0,"gridY":7,"gridPos":{"x":-1.875,"y":-2.625,"z":1e-07},)"
            R"("cardType":5,"cardLevel":0,"movement":1,"tempValue":2})"),
        std::string::npos)
        << text;
}

TEST(SaveFileLoader, MembersTheFileLacksKeepTheirValuesAndUnknownMembersAreIgnored) {
    // Starting from the full record rather than the shipped one shows that absent members are left
    // alone and not reset to shipped values.
    GameDatasScriptable record = FullRecord();
    const SaveTextReport report = LoadSaveText(
        R"({"sourceFood":99,"aMemberOfSomeLaterVersion":{"x":[1,2]},"activeSkills":["wheel"]})", record);

    GameDatasScriptable expected = FullRecord();
    expected.sourceFood = 99;
    expected.activeSkills = {"wheel"};
    EXPECT_EQ(report.result, Result::Loaded);
    EXPECT_EQ(record, expected) << "tutorialComplete and the rest stay; a list is replaced whole";
}

TEST(SaveFileLoader, TemplateReferencesStayTheGames) {
    // The text names real members with other ids, a shorter list and an empty list. They are
    // skipped without counting as damage, so the result is Loaded and not Mended.
    GameDatasScriptable record = Shipped();
    const SaveTextReport report = LoadSaveText(
        R"({"beast":{"instanceID":999},"resourceFoods":[{"instanceID":1}],"wonders":[],"sparksParticlePref":{"instanceID":0}})",
        record);
    EXPECT_EQ(report.result, Result::Loaded);
    EXPECT_EQ(record, Shipped());
}

TEST(SaveFileLoader, TextThatIsNoSaveLeavesTheRecordAsItWas) {
    struct Case {
        const char* name;
        std::string text;
        const char* reason;
    };
    const std::string whole = WriteGameData(FullRecord());
    // The nested and the oversized text are well-formed arrays. Their reason is still "it is not
    // JSON" and not "not a JSON object", so the limits on depth and size must act before the
    // top-level type is looked at. "{}{}" shows that content after a complete value is refused
    // too.
    const std::vector<Case> cases = {
        {"empty", "", "the file is empty"},
        {"blank", " \n\t", "the file is empty"},
        {"truncated", whole.substr(0, whole.size() / 2), "it is not JSON"},
        {"cut after the last member", whole.substr(0, whole.size() - 1), "it is not JSON"},
        {"prose", "saved game", "it is not JSON"},
        {"two objects", "{}{}", "it is not JSON"},
        {"NaN", R"({"beastRate":NaN})", "it is not JSON"},
        {"bad UTF-8", "{\"activeSkills\":[\"\xC0\xAF\"]}", "it is not JSON"},
        {"nested past any save", std::string(200, '[') + std::string(200, ']'), "it is not JSON"},
        {"larger than any save", "[" + std::string(2 * 1024 * 1024, ' ') + "]", "it is not JSON"},
        {"an array", "[1,2,3]", "not a JSON object"},
    };
    for (const Case& c : cases) {
        GameDatasScriptable record = FullRecord();
        const SaveTextReport report = LoadSaveText(c.text, record);
        EXPECT_EQ(report.result, Result::Unreadable) << c.name;
        // ASSERT and not EXPECT, because the next line indexes notes[0].
        ASSERT_EQ(report.notes.size(), 1u) << c.name;
        EXPECT_NE(report.notes[0].find(c.reason), std::string::npos) << c.name << ": " << report.notes[0];
        EXPECT_EQ(record, FullRecord()) << c.name;
    }
}

TEST(SaveFileLoader, AMemberThatCannotBeUsedCostsThatMemberAloneAndACardOnlyItself) {
    // One well-formed card, used below as the entry that follows a bad one.
    const std::string twoCards = R"({"gridX":0,"gridY":0,"cardType":1,"cardLevel":3})";
    struct Case {
        const char* name;
        std::string text;
        const char* note;
        std::function<void(GameDatasScriptable&)> expect;  // what the good members change
    };
    // Values are not converted to fit: 1 is no flag, 1.5 is no counter, and 4294967296 is 2^32,
    // which would turn into 0 if cut to 32 bits. For the board, the level of the damage decides: a
    // value that is no list leaves the old board, while a list whose cards are all bad replaces it
    // with an empty one.
    const std::vector<Case> cases = {
        {"a string for a flag", R"({"vibrationSetting":"x","sourceFood":6})", "\"vibrationSetting\"",
         [](auto& r) { r.sourceFood = 6; }},
        {"a number past any int", R"({"sourceFood":1e308,"sourceHuman":2})", "\"sourceFood\"",
         [](auto& r) { r.sourceHuman = 2; }},
        {"a string for a number", R"({"sourceFood":"ten"})", "\"sourceFood\"", [](auto&) {}},
        {"a number past 32 bits", R"({"sourceFood":4294967296})", "\"sourceFood\"", [](auto&) {}},
        {"a fraction for a counter", R"({"sourceHuman":1.5})", "\"sourceHuman\"", [](auto&) {}},
        {"an object for a list", R"({"upgradeLevels":{}})", "\"upgradeLevels\"", [](auto&) {}},
        {"a number for a flag", R"({"tutorialComplete":1})", "\"tutorialComplete\"", [](auto&) {}},
        {"a string for the board", R"({"activeGridObjects":"none"})", "\"activeGridObjects\"", [](auto&) {}},
        {"one bad field in one card", R"({"activeGridObjects":[{"gridX":"a"},)" + twoCards + "]}",
         "activeGridObjects: dropped 1 card of the wrong shape (the first is entry 0)",
         [](auto& r) {
             // Entry 0 has a string for gridX and is dropped; entry 1 survives. Its fields that
             // the text lacks must equal GridObj's defaults, not those of a card that was on the
             // board before.
             GridObj kept;
             kept.cardType = CardType::industry;
             kept.cardLevel = 3;
             r.activeGridObjects = {kept};
         }},
        {"a card that is no object", R"({"activeGridObjects":[7,7]})", "dropped 2 cards of the wrong shape",
         [](auto& r) { r.activeGridObjects.clear(); }},
        {"a bad late member after good ones", R"({"sourceFood":5,"soundSetting":"off"})", "\"soundSetting\"",
         [](auto& r) { r.sourceFood = 5; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDatasScriptable record = FullRecord();
        const SaveTextReport report = LoadSaveText(c.text, record);
        EXPECT_EQ(report.result, Result::Mended);
        // One note for each case, even where two cards are dropped: they are counted within a
        // single note.
        ASSERT_EQ(report.notes.size(), 1u) << ::testing::PrintToString(report.notes);
        EXPECT_NE(report.notes[0].find(c.note), std::string::npos) << report.notes[0];
        GameDatasScriptable expected = FullRecord();
        c.expect(expected);
        EXPECT_EQ(record, expected) << "everything else is the game as it was";
    }
}

TEST(SaveFileLoader, BytesAfterANulAreNotReadInSilence) {
    GameDatasScriptable record = Shipped();
    // The length is given because a string built from the bare literal would end at the NUL. Each
    // object is 16 bytes, so the NUL sits at offset 16 and the total is 16 + 1 + 16 = 33. Only the
    // first object is used.
    const SaveTextReport report =
        LoadSaveText(std::string("{\"sourceFood\":4}\0{\"sourceFood\":9}", 33), record);
    EXPECT_EQ(report.result, Result::Mended);
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("from a NUL byte at offset 16"), std::string::npos) << report.notes[0];
    EXPECT_EQ(record.sourceFood, 4);
}

TEST(SaveFileLoader, AMemberNamedTwiceIsSaidAndTheLastOneUsed) {
    GameDatasScriptable record = Shipped();
    const SaveTextReport report = LoadSaveText(R"({"sourceFood":4,"sourceFood":9})", record);
    // The value is usable, yet the result is Mended, because one of the two values had to be given
    // up. The count is of repeats, so two uses of a name make 1 time.
    EXPECT_EQ(report.result, Result::Mended);
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("repeats within one object 1 time (the first is \"sourceFood\")"),
              std::string::npos)
        << report.notes[0];
    EXPECT_EQ(record.sourceFood, 9);
}

TEST(SaveFileLoader, AByteOrderMarkIsNoDamage) {
    GameDatasScriptable record = Shipped();
    // The three bytes before the brace are the UTF-8 byte order mark. They must be skipped without
    // a note, since JSON itself does not allow them there.
    EXPECT_EQ(LoadSaveText("\xEF\xBB\xBF{\"sourceFood\":4}", record).result, Result::Loaded);
    EXPECT_EQ(record.sourceFood, 4);
}

}  // namespace
}  // namespace epochs
