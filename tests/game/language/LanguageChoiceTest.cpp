// SPDX-License-Identifier: MIT
#include "game/language/LanguageChoice.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Drawing.hpp"
#include "engine/Json.hpp"
#include "engine/World.hpp"
#include "game/language/Catalogue.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "game/presentation/SettingsButton.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

// Runs the game without a window on a temporary folder and checks which language it speaks, what
// it saves and what a change leaves alone. A test writes the save and settings files first, then
// calls Start, drives the game with script lines and reads the outcome from the game's JSON dump
// and from settings.json. The language, the named-for-run flag and the player settings are static
// state that outlives a game, so they are reset before and after each test.
class LanguageSetting : public ::testing::Test {
  protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        LanguageChoice::namedForRun = false;
        Catalogue::Choose(Language::en);
        PlayerSettings::Current() = PlayerSettings{};
    }
    // May be called again within a test: the folder stays the same, so the second game finds the
    // files the first one left.
    void Start() {
        game = StartGame(folder.path(), 4);
        game->Wait(3.0);
        game->Settle();
    }
    engine::json::Value Dump() { return *engine::json::Parse(game->Dump()); }
    // The bracketed answers are no language codes, so a failed comparison shows what was wrong. A
    // file that does not parse reads as "(none)", like one without the member.
    std::string FileLanguage() {
        const auto file = ReadText(folder.path() / "settings.json");
        if (!file) return "(no file)";
        const auto json = engine::json::Parse(*file);
        const engine::json::Value* language = json ? engine::json::Find(*json, "language") : nullptr;
        return language != nullptr ? language->get<std::string>() : "(none)";
    }
    // What a language change must leave as it was: the board, the counters, the era, the hand.
    static engine::json::Value Game(const engine::json::Value& dump) {
        engine::json::Value game = engine::json::Value::object();
        // at() throws on a key the dump lacks, so two dumps cannot pass as equal because both miss
        // a part.
        for (const char* key : {"board", "locks", "hand", "clouds", "gameState", "eraProgress"})
            game[key] = dump.at(key);
        engine::json::Value data = dump.at("gameData");
        data.erase("activeGridObjects");  // the board's copy in the record, which follows the board late
        game["gameData"] = data;
        return game;
    }

    TempFolder folder;
    // Declared after the folder, so it is destroyed first and the game never outlives the folder
    // it runs in.
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(LanguageSetting, TheSettingChoosesUnlessTheRunNamedOneAndAStrangeCodeIsTold) {
    struct Case {
        const char* setting;
        bool named;
        Language spoken;
        std::size_t problems;
    };
    // An empty setting leaves the language alone and is no problem; an unknown code leaves it
    // alone and is told once. When the run named a language the setting is not applied, and even
    // "klingon" draws no complaint.
    const std::vector<Case> cases = {
        {"", false, Language::es, 0},        {"de", false, Language::de, 0},
        {"pt_br", false, Language::ptBR, 0}, {"FR", false, Language::fr, 0},
        {"it", false, Language::es, 1},      {"de", true, Language::es, 0},
        {"klingon", true, Language::es, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "\"" << c.setting << "\", named " << c.named);
        // No case asks for Spanish, so still speaking it afterwards means that the setting was not
        // applied.
        Catalogue::Choose(Language::es);
        LanguageChoice::namedForRun = c.named;
        std::vector<std::string> problems;
        LanguageChoice::ApplySetting(c.setting, problems);
        EXPECT_EQ(Catalogue::Current().language(), c.spoken);
        EXPECT_EQ(problems.size(), c.problems);
    }
}

TEST_F(LanguageSetting, TheFileSpeaksAndTheMenuChangesTheLanguageAtOnceOverTheSameGame) {
    WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true})");
    WriteText(folder.path() / "settings.json", R"({"language":"de","largeText":true})");
    Start();
    const auto before = Dump();
    EXPECT_EQ(before.at("settings").at("language"), "de");
    ASSERT_EQ(RunLines(*game, "drag 0 7 1 7\nwait 3\n"), "");
    const auto played = Dump();
    // The move gives the later comparison something to lose: a language change that started the
    // game afresh would bring back the state before the move.
    ASSERT_NE(Game(played).at("gameData"), Game(before).at("gameData")) << "a move was made";

    ASSERT_EQ(RunLines(*game, "click Settings\nwait 0.5\nclick LanguageToggle\nwait 1\n"), "");
    const auto after = Dump();
    EXPECT_EQ(after.at("settings").at("language"), "fr") << "spoken at once";
    EXPECT_EQ(FileLanguage(), "fr") << "and kept";
    EXPECT_EQ(after.at("settings").at("largeText"), true) << "the other settings stay";
    EXPECT_EQ(after.at("settings").at("open"), true) << "the menu stays open to choose on";
    EXPECT_EQ(Game(after), Game(played)) << "the same game, in other words";
    // The counterpart of the check above: the game is the same, but the words on show must differ.
    EXPECT_NE(after.at("texts"), played.at("texts"));

    // Round the five and back: one press each.
    for (const char* code : {"es", "pt-BR", "en", "de"}) {
        // The first press went from "de" to "fr", so these four complete the round. The menu is
        // still open, and Settings need not be clicked again.
        ASSERT_EQ(RunLines(*game, "click LanguageToggle\nwait 1\n"), "");
        EXPECT_EQ(Dump().at("settings").at("language"), code);
    }
    EXPECT_EQ(Game(Dump()), Game(played));

    game->Quit();
    game.reset();
    // The current language is static and would survive the old game. Set to English here, it can
    // become German again only through the saved setting.
    Catalogue::Choose(Language::en);
    Start();
    EXPECT_EQ(Dump().at("settings").at("language"), "de") << "a relaunch speaks the choice";
    EXPECT_EQ(Game(Dump()).at("board"), Game(played).at("board"));
}

TEST_F(LanguageSetting, ChosenByKeysTheFocusAndTheCursorStay) {
    WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true})");
    Start();
    // Moves the cursor before the menu opens, so that its place can be checked after the language
    // change.
    ASSERT_EQ(RunLines(*game, "key RIGHT\nframes 2\nclick Settings\nwait 0.5\n"), "");
    // The limit of 40 presses makes an unreachable button fail at the check below instead of
    // looping forever.
    for (int i = 0; i < 40 && Dump().at("focus") != "LanguageToggle"; ++i)
        ASSERT_EQ(RunLines(*game, "key TAB\nframes 2\n"), "");
    ASSERT_EQ(Dump().at("focus"), "LanguageToggle");
    ASSERT_EQ(RunLines(*game, "key RETURN\nwait 1\n"), "");
    const auto after = Dump();
    EXPECT_EQ(after.at("settings").at("language"), "de");
    EXPECT_EQ(after.at("focus"), "LanguageToggle");
    EXPECT_EQ(after.at("cursor").at("x"), 3);
    // Pressed without moving the focus again, which shows that the button still takes keys after
    // the change and not just that the dump names it.
    ASSERT_EQ(RunLines(*game, "key RETURN\nwait 1\n"), "");
    EXPECT_EQ(Dump().at("settings").at("language"), "fr") << "pressed again, the next";
}

TEST_F(LanguageSetting, ALanguageNamedForTheRunHoldsAndTheMenuSaysWhenTheChoiceComes) {
    WriteText(folder.path() / "saveData.json", R"({"tutorialComplete":true})");
    WriteText(folder.path() / "settings.json", R"({"language":"de"})");
    // Stands in for a run started with a language: the flag and the language are set before Start,
    // so the "de" in the file must not win.
    LanguageChoice::namedForRun = true;
    Catalogue::Choose(Language::es);
    Start();
    EXPECT_EQ(Dump().at("settings").at("language"), "es");
    ASSERT_EQ(RunLines(*game, "click Settings\nwait 0.5\nclick LanguageToggle\nwait 1\n"), "");
    EXPECT_EQ(Dump().at("settings").at("language"), "es") << "--lang holds for its run";
    // The choice steps on from the saved "de" to "fr", not from the spoken "es", which would have
    // given "pt-BR".
    EXPECT_EQ(FileLanguage(), "fr") << "the choice is kept for later";
    const engine::GameObject* menu = game->world().Find("SettingsMenu");
    ASSERT_NE(menu, nullptr);
    const auto* settings = menu->GetComponent<SettingsButton>();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->languageLabel);
    const std::string label = settings->languageLabel->GetComponent<engine::Sprite>()->text;
    // The label is in Spanish, the language of the run, but names the saved choice, French. Its
    // second line tells that the choice comes later.
    EXPECT_EQ(label, "Idioma: Français\n" + Catalogue::Of(Language::es).Text("settingLanguageLater"));
}

}  // namespace
}  // namespace epochs::testing
