// SPDX-License-Identifier: MIT
#include "game/scene/StatisticsObjects.hpp"

#include <array>
#include <string>

#include "engine/Drawing.hpp"
#include "game/presentation/BackKeyCloser.hpp"
#include "game/presentation/CardLook.hpp"
#include "game/presentation/StatisticsScreen.hpp"
#include "game/scene/PanelPieces.hpp"

namespace epochs {

namespace {

using engine::Vec3;

// Builds the statistics screen and the question asked before a daily game, both hidden. The
// question comes first, because StatisticsScreen is given both its dialog and the GameRestartBar
// on it. The screen's sprites for figures, cards and levels are stored in StatisticsScreen, which
// is left to fill them. On each of the two panels, one button and the back key share a single
// action, so both ways out behave alike.
constexpr Vec3 kScreenSize{4.9f, 5.4f, 0.0f};
// Over an end panel, which the screen may be opened above, and under the settings menu.
constexpr int kScreenSorting = ui::kPanelSorting + 5;
constexpr float kButtonsY = -2.0f;
constexpr engine::Color kEmblem{58, 66, 92, 255};
// The question is a longer sentence than the restart's: room for four lines of it in larger text.
constexpr Vec3 kQuestionSize{4.6f, 3.8f, 0.0f};
// Higher than the screen's own kButtonsY because this dialog is shorter: its lower edge is at
// -1.9, the screen's at -2.7.
constexpr float kQuestionButtonsY = -1.2f;
constexpr ui::FigureRow kRow{-2.05f, 0.35f, 2.05f, 0.22f};

// Returns the dialog and hands back its GameRestartBar through bar, which MakePanel fills in. The
// lines after that call dereference bar, so they cannot move above it.
engine::GameObject& MakeDailyQuestion(engine::World& world, const UiTexts& texts, GameRestartBar*& bar) {
    auto& dialog = ui::MakePanel(world, "DailyBar", texts.Get("dailyBar"), kQuestionSize, "gameComplete",
                                 kEmblem, bar, 1.9f, 0.3f);
    ui::MarkDestructive(ui::AddDailyButton(world, dialog, *bar, texts.Get("dailyGame"),
                                           {-1.05f, kQuestionButtonsY, 0.0f}, ui::kDestructive));
    // Copies the pointer out of bar, which refers to a local variable of the caller. A handler
    // that captured bar itself would outlive that variable.
    const engine::Ref<GameRestartBar> keepPlaying(bar);
    const auto playOn = [keepPlaying] {
        if (keepPlaying) keepPlaying->ContinueEra();
    };
    ui::AddPanelButton(world, dialog, "ContinueEra", {1.05f, kQuestionButtonsY, 0.0f}, texts.Get("continue"),
                       playOn);
    // FindChild's result is used unchecked, so the dialog must have a child named "Controls" by
    // now.
    dialog.FindChild("Controls")->AddComponent<BackKeyCloser>().onBack = playOn;
    dialog.SetActive(false);
    return dialog;
}

}  // namespace

engine::GameObject& BuildStatisticsObjects(engine::World& world, const UiTexts& texts) {
    GameRestartBar* starter = nullptr;
    auto& question = MakeDailyQuestion(world, texts, starter);

    // BuildSettingsObjects finds this screen by the name "StatisticsPanel", so a new name has to
    // be changed there too, and the screen has to be built before the settings menu.
    auto& screen =
        ui::MakeBox(world, "StatisticsPanel", nullptr, {0.0f, 0.4f, 0.0f}, kScreenSize, ui::kPanel);
    ui::FramePanel(*screen.GetComponent<engine::Sprite>());
    screen.AddComponent<engine::SortingGroup>().sortingOrder = kScreenSorting;
    ui::AddScrim(world, screen, true);
    ui::AddEmblem(world, screen, kScreenSize.y, "gameComplete", kEmblem);
    auto& title =
        *ui::MakeLabel(world, "Message", &screen, {0.0f, kScreenSize.y * 0.5f - 0.95f, 0.0f},
                       {kScreenSize.x - 0.5f, 1.1f, 0.0f}, texts.Get("statisticsTitle"), 0.36f, ui::kTitle)
             .GetComponent<engine::Sprite>();
    title.wrapText = true;
    title.boldText = true;
    // The back key's BackKeyCloser is added to this child further down, by looking it up under
    // this name.
    world.CreateObject("Controls", &screen);

    auto& statistics = screen.AddComponent<StatisticsScreen>();
    statistics.levelBadgeSide = ui::kBestBadgeSide;
    statistics.levelTextSize = ui::kBestLevelTextSize;
    // The four figures go down in steps of 0.4, from 1.0 to -0.2; the row of cards follows at
    // -0.64, a little further away to make room for their height.
    statistics.playedText = &ui::AddFigure(world, screen, texts.Get("statGamesPlayed"), 1.0f, kRow);
    statistics.wonText = &ui::AddFigure(world, screen, texts.Get("statGamesWon"), 0.6f, kRow);
    statistics.bestScoreText = &ui::AddFigure(world, screen, texts.Get("statBestScore"), 0.2f, kRow);
    statistics.fastestWinText = &ui::AddFigure(world, screen, texts.Get("statFastestWin"), -0.2f, kRow);
    auto& levels = *ui::MakeLabel(world, "FigureName", &screen, {-1.05f, -0.64f, 0.0f}, {2.0f, 0.36f, 0.0f},
                                  texts.Get("figureLevels"), 0.22f, ui::kPaper)
                        .GetComponent<engine::Sprite>();
    levels.textAlign = engine::Sprite::Align::Left;
    // The order decides which place in levelCards and levelTexts each kind gets, so
    // StatisticsScreen has to read them as food, industry, human.
    constexpr std::array<CardType, 3> kKinds{CardType::food, CardType::industry, CardType::human};
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        auto& card = world.CreateObject("BestCard", &screen);
        // The cards stand at 0.7, 1.26 and 1.82, to the right of their label, which ends at -0.05.
        card.setLocalPosition({0.7f + 0.56f * static_cast<float>(i), -0.64f, 0.0f});
        card.setLocalScale({ui::kBestCardScale, ui::kBestCardScale, 1.0f});
        // Has to run before the "Level" lookup below: the card is created bare, so that child can
        // only come from here.
        DecorateCard(card, kKinds[i], 1);
        statistics.levelCards[i] = &card;
        statistics.levelTexts[i] = card.FindChild("Level")->GetComponent<engine::Sprite>();
    }
    statistics.dailyText = ui::MakeLabel(world, "DailyBest", &screen, {0.0f, -1.26f, 0.0f},
                                         {4.1f, 0.5f, 0.0f}, "", 0.2f, ui::kTitle)
                               .GetComponent<engine::Sprite>();
    statistics.dailyQuestion = &question;
    statistics.dailyStarter = starter;

    const engine::Ref<StatisticsScreen> target(&statistics);
    ui::AddPanelButton(
        world, screen, "DailyGame", {-1.1f, kButtonsY, 0.0f}, texts.Get("dailyGame"),
        [target] {
            if (target) target->DailyButtonClick();
        },
        ui::kButton, ui::kWideButtonSize);
    // Shared by the close button and the back key, and harmless when the Ref tests false.
    const auto close = [target] {
        if (target) target->Close();
    };
    auto& closeButton = ui::AddPanelButton(world, screen, "CloseStatistics", {1.1f, kButtonsY, 0.0f},
                                           texts.Get("close"), close, ui::kCounter, ui::kWideButtonSize);
    closeButton.GetComponent<engine::Sprite>()->textColor = ui::kPaper;
    screen.FindChild("Controls")->AddComponent<BackKeyCloser>().onBack = close;
    // Hidden once everything is wired up; the settings menu's statistics button activates it.
    screen.SetActive(false);
    return screen;
}

}  // namespace epochs
