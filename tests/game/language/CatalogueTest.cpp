#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Resources.hpp"
#include "game/language/Catalogue.hpp"
#include "game/model/Enums.hpp"
#include "game/skills/TechnologyData.hpp"
#include "game/tutorial/SkillHintData.hpp"

namespace epochs {
namespace {

TEST(PluralRules, EachLanguageCountsOneItsOwnWay) {
    struct Case {
        Language language;
        long long count;
        PluralForm form;
    };
    const std::vector<Case> cases{
        {Language::en, 0, PluralForm::other},  {Language::en, 1, PluralForm::one},
        {Language::en, 2, PluralForm::other},  {Language::en, 11, PluralForm::other},
        {Language::de, 1, PluralForm::one},    {Language::de, 0, PluralForm::other},
        {Language::es, 1, PluralForm::one},    {Language::es, 21, PluralForm::other},
        {Language::fr, 0, PluralForm::one},    {Language::fr, 1, PluralForm::one},
        {Language::fr, 2, PluralForm::other},  {Language::ptBR, 0, PluralForm::one},
        {Language::ptBR, 1, PluralForm::one},  {Language::ptBR, 2, PluralForm::other},
        {Language::en, -1, PluralForm::other}, {Language::fr, 44, PluralForm::other},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PluralOf(c.language, c.count), c.form) << LanguageCode(c.language) << " " << c.count;
}

TEST(Catalogue, ACountingTextTakesTheFormOfItsCountAndAPlainOneIsEveryForm) {
    std::vector<std::string> problems;
    const Catalogue french(Language::fr, R"({"t": {"one": "{n} technologie", "other": "{n} technologies"},
                                             "plain": "Rejouer"})",
                           problems);
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(french.Counted("t", 0), "{n} technologie");
    EXPECT_EQ(french.Counted("t", 1), "{n} technologie");
    EXPECT_EQ(french.Counted("t", 2), "{n} technologies");
    EXPECT_EQ(french.Counted("plain", 7), "Rejouer");
    EXPECT_EQ(french.Text("t"), "{n} technologies");
}

TEST(Catalogue, AMissingTextFallsBackToEnglishThenReadsAsItsKey) {
    std::vector<std::string> problems;
    const Catalogue german(Language::de, R"({"restart": "Neu starten"})", problems);
    EXPECT_EQ(german.Text("restart", &problems), "Neu starten");
    EXPECT_EQ(german.Text("continue", &problems), "Continue");
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(german.Text("noSuchText", &problems), "noSuchText");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("noSuchText"), std::string::npos);
}

TEST(Catalogue, AnEntryThatIsNoTextIsLeftOutAndNamed) {
    const std::vector<std::string> files{R"({"a": 3})", R"({"a": {"one": "x"}})",
                                         R"({"a": {"one": 1, "other": "y"}})", R"({"a": ["x"]})"};
    for (const std::string& file : files) {
        std::vector<std::string> problems;
        const Catalogue catalogue(Language::es, file, problems);
        EXPECT_EQ(problems.size(), 1u) << file;
        EXPECT_FALSE(catalogue.Find("a") && *catalogue.Find("a") != "a") << file;
    }
    std::vector<std::string> problems;
    const Catalogue broken(Language::es, "{", problems);
    EXPECT_EQ(problems.size(), 1u);
}

TEST(Fill, ReplacesEveryMarkOfEachNameAndLeavesOthers) {
    EXPECT_EQ(Fill("{era}, {n} ({n}) {other}", {{"era", "Antike"}, {"n", "3"}}), "Antike, 3 (3) {other}");
    EXPECT_EQ(Fill("{n}", {{"n", "{n}{n}"}}), "{n}{n}");
}

TEST(EnglishCatalogue, HoldsATextForEverythingTheDataNames) {
    const Catalogue& english = Catalogue::Of(Language::en);
    EXPECT_TRUE(Catalogue::ProblemsOf(Language::en).empty());
    std::vector<std::string> keys{"hint.close", "cloudUnlock", "bestResult"};
    for (int era = 0; era < kEraCount; ++era) {
        const std::string name(ToString(static_cast<Eras>(era)));
        keys.push_back("era." + name);
        if (era > 0) keys.push_back("eraBanner." + name);
    }
    std::vector<std::string> problems;
    for (const auto& era : ParseTechnologies(*engine::LoadResourceText("Technologies"), problems).eras) {
        for (const TechnologyEntry& entry : era) keys.push_back("technology." + entry.name);
    }
    for (const HandCardEntry& card : LoadHandCards(problems)) {
        keys.push_back("card." + std::string(ToString(card.skill)));
        keys.push_back("card." + std::string(ToString(card.skill)) + ".explanation");
    }
    for (const auto& hint : LoadSkillHintData(problems).hints) {
        keys.push_back("hint." + std::string(ToString(hint.skill)));
        keys.push_back("hint." + std::string(ToString(hint.skill)) + ".title");
    }
    EXPECT_TRUE(problems.empty()) << problems.front();
    for (const std::string& key : keys)
        EXPECT_TRUE(engine::json::Find(english.entries(), key) != nullptr) << key;
}

TEST(EnglishCatalogue, TheBestGameSaysOneTechnologyAndManyTechnologies) {
    const Catalogue& english = Catalogue::Of(Language::en);
    EXPECT_EQ(Fill(english.Counted("bestResult", 1), {{"era", "Ancient Era"}, {"technologies", "1"}}),
              "Best so far: Ancient Era, 1 technology");
    EXPECT_EQ(Fill(english.Counted("bestResult", 12), {{"era", "Medieval Era"}, {"technologies", "12"}}),
              "Best so far: Medieval Era, 12 technologies");
}

}  // namespace
}  // namespace epochs
