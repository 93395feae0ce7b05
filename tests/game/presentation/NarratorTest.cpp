// SPDX-License-Identifier: MIT
#include "game/presentation/Narrator.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/language/Catalogue.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "support/ScriptLine.hpp"

namespace epochs::testing {
namespace {

class Narration : public ::testing::Test {
  protected:
    void TearDown() override { Catalogue::Choose(Language::en); }
    // The opening layout: food at (0, 4), (1, 4) and (2, 5); the keys' cursor starts on (2, 4).
    void Start(Language language, const std::string& save = R"({"tutorialComplete":true})",
               bool reader = true) {
        Catalogue::Choose(language);
        WriteText(folder.path() / "saveData.json", save);
        game = StartGame(folder.path(), 7);
        game->world().services().screenReader = reader;
        game->Wait(4.0);
        game->Settle();
    }
    std::string Said() {
        EXPECT_NE(Narrator::Instance, nullptr);
        return Narrator::Instance != nullptr ? Narrator::Instance->Take() : std::string();
    }

    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

TEST_F(Narration, TheOpeningBoardAMergeAndItsCountersInWords) {
    Start(Language::en);
    const std::string opening = Said();
    EXPECT_NE(opening.find("Ancient Era. Food 15, 1 a round. Industry 0. Human points 0 of 3."),
              std::string::npos)
        << opening;
    EXPECT_NE(opening.find("On the board: 3 food cards of level 1"), std::string::npos) << opening;
    EXPECT_NE(opening.find("cells under clouds."), std::string::npos) << opening;
    EXPECT_EQ(Said(), "") << "said once";

    ASSERT_EQ(RunLines(*game, "drag 2 5 2 4\nwait 3\n"), "");
    const std::string move = Said();
    // Without Farming food cards stay at level 1, and the words say what the board then shows.
    EXPECT_NE(move.find("3 food cards merged into a level 1 food card, +3 food."), std::string::npos) << move;
    EXPECT_NE(move.find("Food 17, 1 a round."), std::string::npos) << move << " (15, -1 a round, +3)";
    EXPECT_EQ(move.find('\n'), std::string::npos) << "one move, one sentence group: " << move;
}

TEST_F(Narration, TheCursorsCellAndWhatIsPickedUpInTheRunsLanguage) {
    Start(Language::de);
    Said();
    ASSERT_EQ(RunLines(*game, "key DOWN\nframes 2\n"), "");
    EXPECT_EQ(Said(), "Spalte 3, Zeile 6: Nahrungskarte, Stufe 1.");
    ASSERT_EQ(RunLines(*game, "key SPACE\nframes 4\n"), "");
    EXPECT_EQ(Said(), "Du hältst: Nahrungskarte, Stufe 1.");
    ASSERT_EQ(RunLines(*game, "key UP\nframes 2\n"), "");
    EXPECT_EQ(Said(), "Spalte 3, Zeile 5: leer.");
    ASSERT_EQ(RunLines(*game, "key SPACE\nwait 3\n"), "");
    const std::string move = Said();
    EXPECT_NE(
        move.find("3 Nahrungskarten verschmelzen zu einer Nahrungskarte der Stufe 1, +3 Nahrung. Nahrung 17"),
        std::string::npos)
        << move;
}

TEST_F(Narration, ThePanelsOfferWithEachChoicesNameAndWhatItDoes) {
    // Two human points short of the panel, with two human cards to merge with a third.
    const auto save = ReadText(std::filesystem::path(EPOCHS_SOURCE_DIR) / "docs/positions/panel.json");
    ASSERT_TRUE(save);
    Start(Language::fr, *save);
    Said();
    ASSERT_EQ(RunLines(*game, "drag 0 7 0 6\nwait 3\n"), "");
    const std::string offer = Said();
    EXPECT_NE(offer.find("Une nouvelle technologie."), std::string::npos) << offer;
    EXPECT_NE(offer.find(Catalogue::Of(Language::fr).Text("technology.Kinship.title") +
                         "\u00a0: " + Catalogue::Of(Language::fr).Text("technology.Kinship")),
              std::string::npos)
        << offer;
}

TEST_F(Narration, WordsNobodyTakesAreKeptOnlyAsTheLatest) {
    // A reader that takes none for long (a page left in the background): hours of play must not pile
    // up the words, and when it takes them it hears what stands now.
    Start(Language::en);
    std::string lines;
    for (int i = 0; i < 40; ++i) lines += i % 2 == 0 ? "key RIGHT\nframes 2\n" : "key LEFT\nframes 2\n";
    ASSERT_EQ(RunLines(*game, lines + "key DOWN\nframes 2\n"), "");
    const std::string said = Said();
    const auto count = std::count(said.begin(), said.end(), '\n') + 1;
    EXPECT_LE(count, 32) << said;
    EXPECT_GE(count, 30) << said;
    EXPECT_EQ(said.substr(said.rfind('\n') + 1), "Column 3, row 6: food card, level 1.");
}

TEST_F(Narration, NothingIsPutIntoWordsWithoutAReaderAndALateOneHearsTheBoardAsItStands) {
    // The window and the headless runs have no reader: a merge there costs no sentence.
    Start(Language::en, R"({"tutorialComplete":true})", false);
    ASSERT_EQ(RunLines(*game, "drag 2 5 2 4\nwait 3\nkey DOWN\nframes 2\n"), "");
    EXPECT_EQ(Said(), "");

    game->world().services().screenReader = true;
    ASSERT_EQ(RunLines(*game, "frames 3\n"), "");
    const std::string late = Said();
    EXPECT_NE(late.find("Ancient Era. Food 17, 1 a round."), std::string::npos) << late;
    EXPECT_EQ(late.find("merged"), std::string::npos) << "the merge before the reader came: " << late;
    ASSERT_EQ(RunLines(*game, "key UP\nframes 2\n"), "");
    EXPECT_EQ(Said(), "Column 3, row 5: food card, level 1.");
}

TEST_F(Narration, TheFocusedControlIsSaidByItsLabelWithASwitchsState) {
    // Tab walks the shown controls, then the hand, then the board; in the menu each row by its label.
    const std::vector<std::pair<Language, std::vector<std::string>>> cases{
        {Language::en,
         {"Free spear, button.", "Start again, button.", "Settings, button.", "Seed card, in your hand.",
          "Column 3, row 5: empty.", "Sound: on, switch.", "Sound: off, switch."}},
        {Language::de,
         {"Gratis-Speer, Schaltfläche.", "Neu anfangen, Schaltfläche.", "Einstellungen, Schaltfläche.",
          "Karte „Saat“, auf deiner Hand.", "Spalte 3, Zeile 5: leer.", "Ton: an, Schalter.",
          "Ton: aus, Schalter."}},
        {Language::ptBR,
         {"Lança grátis, botão.", "Começar de novo, botão.", "Configurações, botão.",
          "Carta Semente, na sua mão.", "Coluna 3, linha 5: vazia.", "Som: ativado, interruptor.",
          "Som: desativado, interruptor."}},
    };
    for (const auto& [language, said] : cases) {
        Start(language);
        Said();
        for (std::size_t i = 0; i < 5; ++i) {
            ASSERT_EQ(RunLines(*game, "key TAB\nframes 2\n"), "");
            EXPECT_EQ(Said(), said[i]) << i;
        }
        ASSERT_EQ(RunLines(*game, "click Settings\nwait 0.5\nkey TAB\nkey TAB\nkey TAB\nframes 2\n"), "");
        const std::string walked = Said();
        EXPECT_EQ(walked.substr(walked.rfind('\n') + 1), said[5]) << walked;
        // Pressed, the switch turns, and the words say so.
        ASSERT_EQ(RunLines(*game, "key RETURN\nframes 3\n"), "");
        EXPECT_EQ(Said(), said[6]);
    }
}

}  // namespace
}  // namespace epochs::testing
