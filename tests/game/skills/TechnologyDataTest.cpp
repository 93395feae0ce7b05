// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/model/GameDatas.hpp"
#include "game/skills/SkillManager.hpp"
#include "game/skills/TechnologyData.hpp"

namespace epochs {
namespace {

using Kind = TechnologyEntry::Kind;

// Checks the authored technology data against the design's rules, and the parser against faulty
// entries. Before each test the fixture loads the catalogue and flattens it into one list of era
// and entry, which the tests search for the era that brings a skill, rule change or card cap. The
// order between eras matters throughout, because within an era the player chooses freely and a
// prerequisite is certain only if it comes in an earlier one. The TechnologyFile tests do without
// the fixture and pass short texts to ParseTechnologies, checking that usable entries survive and
// rejected ones are named.
class DesignedTechnologies : public ::testing::Test {
  protected:
    void SetUp() override {
        catalog = LoadTechnologies(problems);
        // Walks the eras in order, so a search through the flattened list meets the earliest era
        // first.
        for (std::size_t era = 0; era < catalog.eras.size(); ++era) {
            for (const TechnologyEntry& entry : catalog.eras[era])
                all.push_back({static_cast<int>(era), &entry});
        }
    }

    // The era of the first technology that grants the skill; -1 for none.
    int EraGranting(SkillName skill) const {
        for (const auto& [era, entry] : all) {
            // The kind is tested first because entries of the other kinds carry a skillname member
            // too, which says nothing about what they grant.
            if (entry->kind == Kind::skill && entry->skillname == skill) return era;
        }
        return -1;
    }
    // The same search for a rule change: the first era that has it, or -1 for none.
    int EraOf(OtherUpgrade upgrade) const {
        for (const auto& [era, entry] : all) {
            if (entry->kind == Kind::other && entry->otherUpgrade == upgrade) return era;
        }
        return -1;
    }

    std::vector<std::string> problems;
    TechnologyCatalog catalog;
    // Each entry's era index with a pointer into catalog. Changing or reloading catalog after
    // SetUp would leave these pointers dangling.
    std::vector<std::pair<int, const TechnologyEntry*>> all;
};

TEST_F(DesignedTechnologies, ReadWithoutProblems) {
    // The streamed message is evaluated only on failure, so front() is not called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The design's lengths, which the era bar and the thresholds follow: a technology added to an era is
// one more here.
TEST_F(DesignedTechnologies, EraListsKeepTheirDesignedLengths) {
    const std::vector<std::size_t> lengths = {5, 6, 6, 6, 6, 6, 9};
    for (std::size_t era = 0; era < lengths.size(); ++era)
        EXPECT_EQ(catalog.eras[era].size(), lengths[era]) << era;
}

TEST_F(DesignedTechnologies, NamesAreUniqueOneWordAndNoSkillsName) {
    std::set<std::string> names;
    for (const auto& [era, entry] : all) {
        // insert() reports false for a name already in the set, so a repeat is caught across eras
        // as well as within one.
        EXPECT_TRUE(names.insert(entry->name).second) << entry->name;
        // Technologies and skills are recorded side by side in activeSkills, where a shared name
        // could not be told apart.
        EXPECT_FALSE(SkillNameFromString(entry->name)) << entry->name;
        EXPECT_EQ(entry->name.find(' '), std::string::npos);
        EXPECT_FALSE(entry->text.empty()) << entry->name << " needs a line for the player";
    }
}

TEST_F(DesignedTechnologies, EverySkillButTheSeedIsGrantedAndSuccessorsComeInALaterEra) {
    EXPECT_EQ(EraGranting(SkillName::seed), -1);
    // Starts at 1 to pass over the seed, which relies on the seed being the enum's first value.
    for (int s = 1; s < kSkillNameCount; ++s) {
        const auto skill = static_cast<SkillName>(s);
        SCOPED_TRACE(std::string(ToString(skill)));
        const int era = EraGranting(skill);
        EXPECT_GE(era, 0);
        // Within one era the player picks the order, so only a later era guarantees the order.
        if (const auto before = SkillManager::Replaces(skill); before && *before != SkillName::seed) {
            // Strictly later: two skills in the same era could be bought in the wrong order.
            // Successors of the seed are excluded because no era grants it.
            EXPECT_GT(era, EraGranting(*before));
        }
    }
    EXPECT_GT(EraOf(OtherUpgrade::electricity), EraGranting(SkillName::gunpower));
}

TEST_F(DesignedTechnologies, EveryRuleChangeAppearsAndTheWinIsTheModernErasLast) {
    for (int u = 0; u < SkillButton::kOtherUpgradeCount; ++u) {
        // EraOf() gives -1 for a rule change that no era contains, which fails here under its
        // name.
        EXPECT_GE(EraOf(static_cast<OtherUpgrade>(u)), 0) << ToString(static_cast<OtherUpgrade>(u));
    }
    const auto& modern = catalog.eras[static_cast<std::size_t>(Eras::modernEra)];
    ASSERT_FALSE(modern.empty());
    EXPECT_EQ(modern.back().otherUpgrade, OtherUpgrade::gameComplete);
    EXPECT_EQ(modern.back().kind, Kind::other);
    // Counts over the whole catalogue, so a second winning technology in an earlier era would be
    // caught as well.
    EXPECT_EQ(std::count_if(all.begin(), all.end(),
                            [](const auto& e) {
                                return e.second->kind == Kind::other &&
                                       e.second->otherUpgrade == OtherUpgrade::gameComplete;
                            }),
              1);
}

// Caps are set, not raised, and the player picks the order within an era: each kind gets at most one
// cap per era, and each later one is higher.
TEST_F(DesignedTechnologies, CapsRiseStepByStepAcrossTheEras) {
    // Each kind starts capped at level 1, so the first cap an era sets must be at least 2.
    std::map<CardType, int> cap = {{CardType::food, 1}, {CardType::industry, 1}, {CardType::human, 1}};
    for (std::size_t era = 0; era < catalog.eras.size(); ++era) {
        std::set<CardType> raised;
        for (const TechnologyEntry& entry : catalog.eras[era]) {
            if (entry.kind != Kind::resource) continue;
            // A second cap of the same kind in one era could be bought first or last, and since
            // caps are set, the lower one could undo the higher.
            EXPECT_TRUE(raised.insert(entry.resoType).second)
                << entry.name << ": a second cap of its kind this era";
            // Compared before the update below, so a cap equal to the previous one fails too.
            EXPECT_GT(entry.skillLevel, cap[entry.resoType]) << entry.name;
            cap[entry.resoType] = entry.skillLevel;
        }
    }
    const GameDatasScriptable record = LoadAuthoredRecord("GameDataDefault");
    // The highest cap may not exceed the number of resources the record lists for that kind.
    EXPECT_LE(static_cast<std::size_t>(cap[CardType::food]), record.resourceFoods.size());
    EXPECT_LE(static_cast<std::size_t>(cap[CardType::industry]), record.resourceIndustries.size());
    EXPECT_LE(static_cast<std::size_t>(cap[CardType::human]), record.resourceHumans.size());
}

// What a technology or skill presumes is there by its era: the caps of the eras before it.
TEST_F(DesignedTechnologies, TheLevelsLaterTechnologiesPresumeCanBeReached) {
    // The highest cap set in the eras strictly before the given one, or 1 if there is none. An era
    // of -1, for a skill that is never granted, also yields 1, so the minimums demanded below fail
    // instead of passing unnoticed.
    auto capBefore = [&](CardType kind, int era) {
        int cap = 1;
        for (int e = 0; e < era; ++e) {
            for (const TechnologyEntry& entry : catalog.eras[static_cast<std::size_t>(e)]) {
                if (entry.kind == Kind::resource && entry.resoType == kind)
                    cap = std::max(cap, entry.skillLevel);
            }
        }
        return cap;
    };
    const std::map<OtherUpgrade, CardType> raises = {{OtherUpgrade::cropRotat, CardType::food},
                                                     {OtherUpgrade::market, CardType::human},
                                                     {OtherUpgrade::steel, CardType::industry}};
    for (const auto& [era, entry] : all) {
        if (entry->kind == Kind::other && raises.contains(entry->otherUpgrade)) {
            // These rule changes lift cards to one above their own level: a technology of level 2
            // needs a cap of at least 3 from earlier eras.
            EXPECT_GE(capBefore(raises.at(entry->otherUpgrade), era), entry->skillLevel + 1) << entry->name;
        }
    }
    // Takes the lowest of the three caps, since a single kind that lags behind would be enough to
    // break the rule.
    const int minimum = std::min({capBefore(CardType::food, EraGranting(SkillName::currency)),
                                  capBefore(CardType::industry, EraGranting(SkillName::currency)),
                                  capBefore(CardType::human, EraGranting(SkillName::currency))});
    EXPECT_GE(minimum, 3) << "currency raises to level 3";
    EXPECT_GE(capBefore(CardType::food, EraGranting(SkillName::mechanization)), 4)
        << "mechanization raises to 4";
    EXPECT_GE(capBefore(CardType::food, EraGranting(SkillName::fertilizer)), 3)
        << "fertilizer makes level 3 food";
}

TEST_F(DesignedTechnologies, EveryReachableStepHasAThresholdInBothRecords) {
    const GameDatasScriptable shipped = LoadAuthoredRecord("GameDatasReso");
    const GameDatasScriptable fresh = LoadAuthoredRecord("GameDataDefault");
    EXPECT_EQ(shipped.upgradeLevels, fresh.upgradeLevels);
    // The step counter starts at 0 and rises by one with each purchase, so thresholds are needed
    // for steps 0 to N. With the designed lengths, 5 + 5 × 6 + 9 = 44 technologies need 45
    // thresholds.
    EXPECT_EQ(shipped.activeSkills, fresh.activeSkills);
    // Step N is reached after N purchases, up to the last technology's.
    EXPECT_EQ(fresh.upgradeLevels.size(), all.size() + 1);
    ASSERT_FALSE(fresh.upgradeLevels.empty());
    EXPECT_EQ(fresh.upgradeLevels.front(), 3) << "the lesson's merge of three level-1 human cards pays 3";
    // Equal neighbours are allowed; a threshold lower than the one before it is not.
    EXPECT_TRUE(std::is_sorted(fresh.upgradeLevels.begin(), fresh.upgradeLevels.end()));
    EXPECT_EQ(fresh.activeSkills, std::vector<std::string>{"seed"}) << "the seed comes with every game";
}

TEST_F(DesignedTechnologies, TheHandHasOneCardPerSkill) {
    std::vector<std::string> handProblems;
    const auto hand = LoadHandCards(handProblems);
    EXPECT_TRUE(handProblems.empty());
    EXPECT_EQ(hand.size(), static_cast<std::size_t>(kSkillNameCount));
    // Finds the level of the printing technology through a lambda called on the spot, with 0 if
    // the catalogue has none.
    const int printing = [&] {
        for (const auto& [era, entry] : all) {
            if (entry->kind == Kind::other && entry->otherUpgrade == OtherUpgrade::printing)
                return entry->skillLevel;
        }
        return 0;
    }();
    // Strictly greater, so at least 1 remains after the level is subtracted: with a level of 2, a
    // card must cost 3 or more.
    for (const auto& card : hand) EXPECT_GT(card.cost, printing) << ToString(card.skill) << " stays a cost";
}

TEST(TechnologyFile, EntriesThatCannotBeUsedAreLeftOutAndNamed) {
    struct Case {
        const char* entry;
        // A fragment that the reported problem must contain, so the wording around it can change
        // freely.
        const char* why;
    };
    // Each entry breaks one rule. A name with a space and a missing name share the same reason.
    const std::vector<Case> cases = {
        {R"({"name": "Spear2", "kind": "skill", "skillname": "lance"})", "skillname"},
        {R"({"name": "spear", "kind": "skill", "skillname": "spear"})", "named like a skill"},
        {R"({"name": "Farm", "kind": "resource", "resoType": "beast", "skillLevel": 2})", "resoType"},
        {R"({"name": "Farm", "kind": "resource", "resoType": "food"})", "no level"},
        {R"({"name": "Deal", "kind": "other", "otherUpgrade": "trade"})", "otherUpgrade"},
        {R"({"name": "Odd", "kind": "magic"})", "kind"},
        {R"({"name": "Two words", "kind": "other", "otherUpgrade": "envoy"})", "one-word"},
        {R"({"kind": "other", "otherUpgrade": "envoy"})", "one-word"},
        {R"(7)", "not an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        std::vector<std::string> problems;
        // Puts a valid entry in front of the faulty one, to show that a rejection costs only the
        // entry concerned and not the rest of its era.
        const std::string text =
            std::string(R"({"eras": [{"era": "ancientEra", "technologies": [)") +
            R"({"name": "Good", "kind": "other", "otherUpgrade": "envoy", "skillLevel": 1}, )" + c.entry +
            "]}]}";
        const TechnologyCatalog catalog = ParseTechnologies(text, problems);
        ASSERT_EQ(catalog.eras[0].size(), 1u) << "the good one stays";
        EXPECT_EQ(catalog.eras[0][0].name, "Good");
        // Exactly one message per rejected entry. The assertion also guards the index used on the
        // next line.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_NE(problems[0].find(c.why), std::string::npos) << problems[0];
    }
}

TEST(TechnologyFile, ARepeatedNameAndABrokenFileAreNamed) {
    std::vector<std::string> problems;
    const auto twice = ParseTechnologies(
        R"({"eras": [{"era": "warEra", "technologies": [{"name": "A", "kind": "other", "otherUpgrade": "envoy"},
            {"name": "A", "kind": "other", "otherUpgrade": "spices"}]}]})",
        problems);
    // One entry named A remains although the two carry different upgrades: the name alone decides
    // what counts as a repeat.
    EXPECT_EQ(twice.eras[5].size(), 1u);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("repeats"), std::string::npos);

    // Emptied so that the count below concerns the broken text alone.
    problems.clear();
    const auto broken = ParseTechnologies("{\"eras\": [", problems);
    EXPECT_EQ(problems.size(), 1u);
    // Text that ends too early gives one problem and a catalogue with empty eras, not a partly
    // filled one.
    for (const auto& era : broken.eras) EXPECT_TRUE(era.empty());
}

}  // namespace
}  // namespace epochs
