// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "engine/Resources.hpp"
#include "game/language/Catalogue.hpp"
#include "game/model/Enums.hpp"
#include "game/skills/TechnologyData.hpp"
#include "game/tutorial/SkillHintData.hpp"

namespace epochs {
namespace {

// Checks how texts are chosen and filled in, from the plural rule of each language up to the
// shipped catalogues. The early tests build small catalogues from inline JSON and collect
// complaints in a vector they pass in. The later ones take the shipped catalogues from
// Catalogue::Of and their complaints from ProblemsOf. English is the reference: it is held to the
// keys that the game data names, and every language is then held to the keys, marks and plural
// shapes of English.
TEST(PluralRules, EachLanguageCountsOneItsOwnWay) {
    struct Case {
        Language language;
        long long count;
        PluralForm form;
    };
    // Zero separates the languages: French and Brazilian Portuguese count it as one, while
    // English, German and Spanish do not. The 21 in Spanish shows that a last digit of 1 is not
    // enough, and -1 in English that the sign matters.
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
    // A plain string has no forms to choose from, so the count of 7 changes nothing.
    EXPECT_EQ(french.Counted("plain", 7), "Rejouer");
    // Asked for without a count, a counting text gives its "other" form.
    EXPECT_EQ(french.Text("t"), "{n} technologies");
}

TEST(Catalogue, AMissingTextFallsBackToEnglishThenReadsAsItsKey) {
    std::vector<std::string> problems;
    const Catalogue german(Language::de, R"({"restart": "Neu starten"})", problems);
    EXPECT_EQ(german.Text("restart", &problems), "Neu starten");
    // The inline German file has no "continue", so this word comes from the shipped English
    // catalogue. Falling back is not a problem to report; only a key that English lacks too is.
    EXPECT_EQ(german.Text("continue", &problems), "Continue");
    EXPECT_TRUE(problems.empty());
    EXPECT_EQ(german.Text("noSuchText", &problems), "noSuchText");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("noSuchText"), std::string::npos);
}

TEST(Catalogue, AnEntryThatIsNoTextIsLeftOutAndNamed) {
    // In turn: a number, a counting text without "other", a form that is not a string, and an
    // array. Each must cost exactly one problem.
    const std::vector<std::string> files{R"({"a": 3})", R"({"a": {"one": "x"}})",
                                         R"({"a": {"one": 1, "other": "y"}})", R"({"a": ["x"]})"};
    for (const std::string& file : files) {
        std::vector<std::string> problems;
        const Catalogue catalogue(Language::es, file, problems);
        EXPECT_EQ(problems.size(), 1u) << file;
        // Passes when nothing is found or when the text found is just the key. The null check
        // comes first, so the dereference is reached only with a pointer to read.
        EXPECT_FALSE(catalogue.Find("a") && *catalogue.Find("a") != "a") << file;
    }
    std::vector<std::string> problems;
    // A file that is not JSON at all still yields a catalogue object and a single problem, not an
    // exception.
    const Catalogue broken(Language::es, "{", problems);
    EXPECT_EQ(problems.size(), 1u);
}

TEST(Fill, ReplacesEveryMarkOfEachNameAndLeavesOthers) {
    EXPECT_EQ(Fill("{era}, {n} ({n}) {other}", {{"era", "Antike"}, {"n", "3"}}), "Antike, 3 (3) {other}");
    // Inserted text is not searched again: "{n}" becomes "{n}{n}" and stops there. Rescanning
    // would never end with this value.
    EXPECT_EQ(Fill("{n}", {{"n", "{n}{n}"}}), "{n}{n}");
}

TEST(EnglishCatalogue, HoldsATextForEverythingTheDataNames) {
    const Catalogue& english = Catalogue::Of(Language::en);
    EXPECT_TRUE(Catalogue::ProblemsOf(Language::en).empty());
    std::vector<std::string> keys{"hint.close", "cloudUnlock", "bestResult", "lesson.tapToContinue"};
    for (const char* step : {"foodMerge", "industryMerge", "seedSkill", "humanMerge", "swap"})
        keys.push_back("lesson." + std::string(step));
    for (const char* panel : {"food", "industry", "human", "technology"}) {
        keys.push_back("lesson.panel." + std::string(panel));
        keys.push_back("lesson.panel." + std::string(panel) + ".title");
    }
    for (int era = 0; era < kEraCount; ++era) {
        const std::string name(ToString(static_cast<Eras>(era)));
        keys.push_back("era." + name);
        // Era 0 is asked for a name but not for a banner; banners are required from era 1 on.
        if (era > 0) keys.push_back("eraBanner." + name);
    }
    std::vector<std::string> problems;
    // The loop reads a data member of the returned object, which keeps a temporary alive until the
    // loop ends. An accessor returning a reference would not do so before C++23.
    for (const auto& era : ParseTechnologies(*engine::LoadResourceText("Technologies"), problems).eras) {
        for (const TechnologyEntry& entry : era) {
            keys.push_back("technology." + entry.name);
            keys.push_back("technology." + entry.name + ".title");
        }
    }
    for (const HandCardEntry& card : LoadHandCards(problems)) {
        keys.push_back("card." + std::string(ToString(card.skill)));
        keys.push_back("card." + std::string(ToString(card.skill)) + ".explanation");
    }
    for (const auto& hint : LoadSkillHintData(problems).hints) {
        keys.push_back("hint." + std::string(ToString(hint.skill)));
        keys.push_back("hint." + std::string(ToString(hint.skill)) + ".title");
    }
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty vector.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Looks in the entries themselves, because Text() answers a missing key with the key and would
    // hide the gap.
    for (const std::string& key : keys)
        EXPECT_TRUE(engine::json::Find(english.entries(), key) != nullptr) << key;
}

TEST(EnglishCatalogue, TheBestGameSaysOneTechnologyAndManyTechnologies) {
    const Catalogue& english = Catalogue::Of(Language::en);
    // The count is given twice: Counted uses it to choose the form, and Fill puts its digits in
    // the "{technologies}" mark.
    EXPECT_EQ(Fill(english.Counted("bestResult", 1), {{"era", "Ancient Era"}, {"technologies", "1"}}),
              "Best so far: Ancient Era, 1 technology");
    EXPECT_EQ(Fill(english.Counted("bestResult", 12), {{"era", "Medieval Era"}, {"technologies", "12"}}),
              "Best so far: Medieval Era, 12 technologies");
}

// The "{name}" marks of a text, in order of first appearance.
std::set<std::string> Marks(const std::string& text) {
    // The set sorts the marks and drops repeats, so two texts compare equal when they use the same
    // marks, however their word order differs. "{n}, {era}, {n}" gives "{era}" and "{n}".
    std::set<std::string> marks;
    for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const auto close = text.find('}', open);
        // An opening brace with no closing one after it adds no mark.
        if (close != std::string::npos) marks.insert(text.substr(open, close - open + 1));
    }
    return marks;
}

// Every form of a text: itself, or each of its plural forms.
std::vector<std::string> Forms(const engine::json::Value& value) {
    if (value.is_string()) return {value.get<std::string>()};
    // "other" comes last, so back() gives the "other" form of a counting text and the only form of
    // a plain one.
    return {value.at("one").get<std::string>(), value.at("other").get<std::string>()};
}

TEST(EveryCatalogue, HoldsEveryEnglishKeyAndNoOtherWithTheSameMarksAndForms) {
    const Catalogue& english = Catalogue::Of(Language::en);
    for (const Language language : kLanguages) {
        const std::string code(LanguageCode(language));
        const Catalogue& catalogue = Catalogue::Of(language);
        EXPECT_EQ(catalogue.language(), language);
        EXPECT_TRUE(Catalogue::ProblemsOf(language).empty())
            << code << ": " << Catalogue::ProblemsOf(language).front();
        for (const auto& [key, value] : english.entries().items()) {
            const engine::json::Value* own = engine::json::Find(catalogue.entries(), key);
            if (own == nullptr) {
                // Not fatal, so one run lists every key a language lacks; the continue keeps the
                // null pointer from being read below.
                ADD_FAILURE() << code << " lacks \"" << key << "\"";
                continue;
            }
            EXPECT_EQ(own->is_string(), value.is_string())
                << code << " " << key << ": counts where English does";
            // The "other" form of English sets the marks for every form of the translation. A
            // "one" form that spelled out its number and dropped the mark would fail.
            const std::set<std::string> marks = Marks(Forms(value).back());
            for (const std::string& form : Forms(*own)) {
                EXPECT_FALSE(form.empty()) << code << " " << key;
                EXPECT_EQ(Marks(form), marks) << code << " " << key << ": \"" << form << "\"";
                // A line feed is allowed in a text; a tab or a carriage return is not.
                EXPECT_EQ(form.find_first_of("\t\r"), std::string::npos) << code << " " << key;
            }
        }
        // The loop above finds missing keys; this one goes the other way and finds keys left over
        // in a translation.
        for (const auto& [key, value] : catalogue.entries().items())
            EXPECT_NE(engine::json::Find(english.entries(), key), nullptr)
                << code << " has \"" << key << "\", which English lacks";
    }
}

TEST(EveryCatalogue, NamesTheEraTheSameInTheHeaderAndItsBanner) {
    for (const Language language : kLanguages) {
        const Catalogue& catalogue = Catalogue::Of(language);
        for (int era = 1; era < kEraCount; ++era) {
            const std::string name(ToString(static_cast<Eras>(era)));
            const std::string shown = *catalogue.Find("era." + name);
            std::string banner = *catalogue.Find("eraBanner." + name);
            // A sentence may lower the name's first letter ("L'époque classique commence").
            const auto folded = [](std::string text) {
                // The cast to unsigned char is needed because std::tolower is undefined for
                // negative values, which the bytes of accented letters can be.
                for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                return text;
            };
            // Only the part from the first space on is compared, since byte-wise folding does not
            // turn "É" into "é" in UTF-8. "Époque classique" is looked for as " classique", which
            // "L'époque classique commence" holds. A name without a space, such as "Antike", is
            // looked for whole.
            const std::string tail =
                shown.substr(shown.find_first_of(" ") == std::string::npos ? 0 : shown.find(' '));
            EXPECT_NE(folded(banner).find(folded(tail)), std::string::npos)
                << LanguageCode(language) << ": \"" << banner << "\" names \"" << shown << "\"";
        }
    }
}

TEST(EveryCatalogue, CountsTechnologiesByItsOwnRule) {
    struct Case {
        Language language;
        long long count;
        std::string line;
    };
    // The count of 0 takes the plural in German and Spanish and the singular in French and
    // Portuguese. The French lines hold a no-break space before the colon, so an ordinary space
    // there would fail.
    const std::vector<Case> cases{
        {Language::de, 1, "Bisher am besten: Antike, 1 Technologie"},
        {Language::de, 0, "Bisher am besten: Antike, 0 Technologien"},
        {Language::fr, 0, "Record\u00a0: Époque classique, 0 technologie"},
        {Language::fr, 1, "Record\u00a0: Époque classique, 1 technologie"},
        {Language::fr, 2, "Record\u00a0: Époque classique, 2 technologies"},
        {Language::es, 1, "Tu récord: Época clásica, 1 tecnología"},
        {Language::es, 0, "Tu récord: Época clásica, 0 tecnologías"},
        {Language::ptBR, 0, "Seu recorde: Era Clássica, 0 tecnologia"},
        {Language::ptBR, 5, "Seu recorde: Era Clássica, 5 tecnologias"},
    };
    for (const Case& c : cases) {
        const Catalogue& catalogue = Catalogue::Of(c.language);
        EXPECT_EQ(Fill(catalogue.Counted("bestResult", c.count), {{"era", *catalogue.Find("era.classicEra")},
                                                                  {"technologies", std::to_string(c.count)}}),
                  c.line);
    }
}

}  // namespace
}  // namespace epochs
