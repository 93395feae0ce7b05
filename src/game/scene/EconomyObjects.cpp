// SPDX-License-Identifier: MIT
#include "game/scene/EconomyObjects.hpp"

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/Button.hpp"
#include "engine/Collider.hpp"
#include "game/economy/EraBanner.hpp"
#include "game/economy/GameEndFigures.hpp"
#include "game/economy/GameRestartBar.hpp"
#include "game/economy/LevelSystem.hpp"
#include "game/economy/NewEraShower.hpp"
#include "game/economy/NextEraProgressBar.hpp"
#include "game/economy/SourceManager.hpp"
#include "game/model/GameStates.hpp"
#include "game/presentation/BackKeyCloser.hpp"
#include "game/presentation/CardLook.hpp"
#include "game/scene/PanelPieces.hpp"
#include "game/scene/ReshuffleObjects.hpp"
#include "game/scene/SkillObjects.hpp"
#include "game/scene/StatisticsObjects.hpp"
#include "game/scene/UiPieces.hpp"
#include "game/scene/UiTexts.hpp"

namespace epochs {

namespace {

using engine::Vec3;

// Assembles the fixed interface of the game scene from small helpers, each of which creates one
// group of objects and returns what has to be wired further. BuildEconomyObjects is the entry: it
// makes the SourceManager first, then stores in it the counters' texts, the animators and the two
// end panels as they come into being. One UiTexts supplies the wording throughout. Banners, end
// panels and the restart dialog are built complete and left inactive, so that showing one later
// takes no more than activating it.
constexpr float kCountersY = 4.42f;
constexpr float kCounterX = 1.78f;
// The level badge and the restart button stand at this height and the era's name 0.02 below it, so
// the row moves as one.
constexpr float kSecondRowY = 3.66f;
// The progress track and its fill both take this height; they must coincide for the fill to cover
// the track.
constexpr float kBarY = 3.28f;
constexpr int kBannerSorting = 30;
// Serves as both the banner clip's length and the time of its last key, so it has to stay above
// the 2.6 seconds of the key before.
constexpr float kBannerTime = 3.0f;
constexpr Vec3 kEndPanelSize{4.9f, 6.0f, 0.0f};
// Measured from the panel's middle: with a panel 6.0 tall the lower edge is at -3.0, which leaves
// 0.58 below the buttons' centres.
constexpr float kEndButtonsY = -2.42f;
// Room under the medal for a message of three lines in larger text.
constexpr float kEndTitleHeight = 1.3f;
constexpr float kEndTitleSize = 0.3f;
// The points column of the end panel's figures, right of their values.
constexpr float kPointsLeft = 1.4f;
constexpr float kPointsRight = 2.05f;
// Inside a counter box 1.7 wide the text runs from -0.26 to 0.80. The icon ends at -0.33 and the
// box at 0.85, so a wider text or icon soon uses up the gaps of 0.07 and 0.05.
constexpr Vec3 kCounterTextAt{0.27f, 0.0f, 0.0f};
constexpr Vec3 kCounterTextSize{1.06f, 0.5f, 0.0f};

// A clip with a single key at time zero, so it holds one scale; a state that should rest, or be
// scaled away to nothing, uses it.
engine::AnimationClip Still(Vec3 scale) {
    engine::AnimationClip clip;
    clip.scale = {{0.0f, scale}};
    return clip;
}

// Key times count in seconds from the clip's start, and each caller sets its last key at
// `duration`. A looping clip should also end on the scale it began with, or it jumps at the seam.
engine::AnimationClip Keys(float duration, bool loop, engine::Keyframes scale,
                           std::string_view endEvent = {}) {
    engine::AnimationClip clip;
    clip.duration = duration;
    clip.loop = loop;
    clip.scale = std::move(scale);
    clip.endEvent = endEvent;
    return clip;
}

// What the caller needs back from a counter: the text to hand to SourceManager, and the icon as
// the place for an animator. The fields only point at objects created in the world.
struct Counter {
    engine::Sprite* text;
    engine::GameObject* icon;
};

// Builds one counter with its icon and number as children of the box, so both keep their places
// when the box moves. The text starts blank.
Counter MakeCounter(engine::World& world, const char* name, CardType kind, float x) {
    auto& box = ui::MakeBox(world, std::string(name) + "Counter", nullptr, {x, kCountersY, 0.0f},
                            {1.7f, 0.56f, 0.0f}, ui::kCounter);
    auto& icon = world.CreateObject(std::string(name) + "Icon", &box);
    icon.setLocalPosition({-0.56f, 0.0f, 0.0f});
    // The icon is looked up under the card type's own name, so a type whose ToString changes needs
    // its picture renamed too.
    ui::AddBox(icon, {0.46f, 0.46f, 0.0f}, ui::kClear).icon = std::string(ToString(kind));
    // Clear of the icon, and shrinking its letters rather than reaching over it or out of the box.
    auto& text =
        ui::MakeLabel(world, std::string(name) + "Text", &box, kCounterTextAt, kCounterTextSize, "", 0.28f);
    text.GetComponent<engine::Sprite>()->boldText = true;
    text.GetComponent<engine::Sprite>()->fitText = true;
    return {text.GetComponent<engine::Sprite>(), &icon};
}

// The figures of the game that ended, under the panel's title: each with the points it earned, the
// score they make, and the best games so far.
void AddFigures(engine::World& world, engine::GameObject& panel, const UiTexts& texts, bool won) {
    // The component sits on the panel itself and keeps pointers to sprites that are the panel's
    // children, so figures and panel belong to the same object tree.
    auto& figures = panel.AddComponent<GameEndFigures>();
    figures.won = won;
    figures.levelBadgeSide = ui::kBestBadgeSide;
    figures.levelTextSize = ui::kBestLevelTextSize;
    // Makes the points text of one row. It takes the same y as the row's value, so the two must be
    // given equal heights to read as one line.
    const auto points = [&](float y) -> engine::Sprite& {
        return ui::AddRightText(world, panel, "FigurePoints", kPointsLeft, kPointsRight, y, 0.2f, ui::kTitle);
    };
    // The three rows step down by 0.36, from 1.1 to 0.74 to 0.38. The levels' row follows after
    // 0.42, at -0.04, as its cards are taller than a line of text.
    figures.eraText = &ui::AddFigure(world, panel, texts.Get("figureEra"), 1.1f);
    figures.eraPoints = &points(1.1f);
    figures.technologiesText = &ui::AddFigure(world, panel, texts.Get("figureTechnologies"), 0.74f);
    figures.technologiesPoints = &points(0.74f);
    figures.roundsText = &ui::AddFigure(world, panel, texts.Get("figureRounds"), 0.38f);
    figures.roundsPoints = &points(0.38f);
    // A width of 2.0 around -1.05 puts the left edge at -2.05. The score's name below has the same
    // centre and width, so the two names start at the same x.
    auto& levels = *ui::MakeLabel(world, "FigureName", &panel, {-1.05f, -0.04f, 0.0f}, {2.0f, 0.36f, 0.0f},
                                  texts.Get("figureLevels"), 0.2f, ui::kPaper)
                        .GetComponent<engine::Sprite>();
    levels.textAlign = engine::Sprite::Align::Left;
    // The order fixes the meaning of the index in both levelCards and levelTexts: 0 is food, 1
    // industry, 2 human. Changing it here changes which kind each entry stands for.
    constexpr std::array<CardType, 3> kKinds{CardType::food, CardType::industry, CardType::human};
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        // A small card as the board shows it, of the best level reached.
        auto& card = world.CreateObject("BestCard", &panel);
        // The cards' centres come out at 0.7, 1.26 and 1.82.
        card.setLocalPosition({0.7f + 0.56f * static_cast<float>(i), -0.04f, 0.0f});
        card.setLocalScale({ui::kBestCardScale, ui::kBestCardScale, 1.0f});
        DecorateCard(card, kKinds[i], 1);
        figures.levelCards[i] = &card;
        // The card was empty when created, so its "Level" child comes from DecorateCard, which
        // therefore has to run first. The result is used without a test, so that child's name is
        // part of the agreement.
        figures.levelTexts[i] = card.FindChild("Level")->GetComponent<engine::Sprite>();
    }
    // The score under a rule, its name at the left and its sum in large letters at the right.
    ui::MakeBox(world, "ScoreRule", &panel, {0.0f, -0.38f, 0.0f}, {4.1f, 0.025f, 0.0f}, ui::kPanelRim);
    auto& scoreName = *ui::MakeLabel(world, "ScoreName", &panel, {-1.05f, -0.7f, 0.0f}, {2.0f, 0.5f, 0.0f},
                                     texts.Get("figureScore"), 0.28f, ui::kTitle)
                           .GetComponent<engine::Sprite>();
    scoreName.textAlign = engine::Sprite::Align::Left;
    scoreName.boldText = true;
    // Centre 1.0 and width 2.1 put the right edge at 2.05, level with kPointsRight and with the
    // end of the rule, which is 4.1 wide.
    auto& score =
        *ui::MakeLabel(world, "Score", &panel, {1.0f, -0.7f, 0.0f}, {2.1f, 0.5f, 0.0f}, "", 0.34f, ui::kTitle)
             .GetComponent<engine::Sprite>();
    score.textAlign = engine::Sprite::Align::Right;
    score.boldText = true;
    figures.scoreText = &score;
    // Each line has room for two, where a language's line at the phone's smallest letters breaks.
    const auto line = [&](const char* name, float y) {
        auto& text =
            *ui::MakeLabel(world, name, &panel, {0.0f, y, 0.0f}, {4.1f, 0.46f, 0.0f}, "", 0.19f, ui::kPaper)
                 .GetComponent<engine::Sprite>();
        return &text;
    };
    figures.bestScoreText = line("BestScore", -1.06f);
    figures.bestText = line("BestResult", -1.44f);
    // The helper gives each of the three lines the paper colour; this one is recoloured afterwards
    // to stand out.
    figures.bestText->textColor = ui::kTitle;
    figures.dailyText = line("DailyBest", -1.86f);
}

// The end of a game: what happened, what it achieved, and a new game, of its own or today's.
engine::GameObject& MakeEndPanel(engine::World& world, const char* name, const std::string& message,
                                 const char* emblem, engine::Color emblemColor, const UiTexts& texts,
                                 bool won) {
    // Null until ui::MakePanel sets it through the reference it is given. The buttons below
    // dereference it, so they can be added only after the panel is made.
    GameRestartBar* bar = nullptr;
    auto& panel = ui::MakePanel(world, name, message, kEndPanelSize, emblem, emblemColor, bar,
                                kEndTitleHeight, kEndTitleSize);
    AddFigures(world, panel, texts, won);
    ui::AddRestartButton(world, panel, *bar, texts.Get("newGame"), {-1.1f, kEndButtonsY, 0.0f}, ui::kButton,
                         ui::kWideButtonSize);
    // This button has the counters' fill instead of kButton, and its label is recoloured to paper
    // to go with it.
    ui::AddDailyButton(world, panel, *bar, texts.Get("dailyGame"), {1.1f, kEndButtonsY, 0.0f}, ui::kCounter,
                       ui::kWideButtonSize)
        .GetComponent<engine::Sprite>()
        ->textColor = ui::kPaper;
    // Switched off last, once figures and buttons are in place.
    panel.SetActive(false);
    return panel;
}

// The question before a game is given up. Giving up is red, playing on is the bright, safe choice, and
// Escape or the back key plays on.
engine::GameObject& MakeRestartDialog(engine::World& world, const UiTexts& texts) {
    GameRestartBar* bar = nullptr;
    auto& dialog = ui::MakePanel(world, "RestartBar", texts.Get("restartBar"), {4.6f, 3.0f, 0.0f}, "restart",
                                 {58, 66, 92, 255}, bar);
    ui::MarkDestructive(ui::AddRestartButton(world, dialog, *bar, texts.Get("restart"),
                                             {-1.05f, -0.75f, 0.0f}, ui::kDestructive));
    // The callbacks live on after this function returns, so they hold a reference that can be
    // tested instead of the bare pointer. If the bar has gone by then, playing on does nothing.
    const engine::Ref<GameRestartBar> keepPlaying(bar);
    // Shared by the continue button and the back key, so the two ways of playing on cannot come to
    // differ.
    const auto playOn = [keepPlaying] {
        if (keepPlaying) keepPlaying->ContinueEra();
    };
    ui::AddPanelButton(world, dialog, "ContinueEra", {1.05f, -0.75f, 0.0f}, texts.Get("continue"), playOn);
    // Relies on ui::MakePanel giving the dialog a child named "Controls"; the lookup is used
    // without a test.
    dialog.FindChild("Controls")->AddComponent<BackKeyCloser>().onBack = playOn;
    dialog.SetActive(false);
    return dialog;
}

// Makes one banner for each era except the first, since a game starts in that one and never enters
// it anew. Entry i of erasList is thus the banner of era i + 1: entry 0 announces the era with
// enum value 1, and the last entry the era kEraCount - 1. Anything that picks a banner by era has
// to subtract that one.
void BuildEraBanners(engine::World& world, NewEraShower& shower, const UiTexts& texts) {
    // Each era's banner is a line of its own, so that a language can give the era's name the article
    // and case its sentence needs.
    for (std::size_t i = 0; i + 1 < kEraCount; ++i) {
        const std::string line = texts.Get("eraBanner." + std::string(ToString(static_cast<Eras>(i + 1))));
        auto& banner = ui::MakeBox(world, "EraBanner", nullptr, {0.0f, 0.6f, 0.0f}, {4.8f, 1.3f, 0.0f},
                                   ui::kPanel, line, 0.34f);
        auto& look = *banner.GetComponent<engine::Sprite>();
        ui::FramePanel(look);
        look.textColor = ui::kTitle;
        look.boldText = true;
        look.wrapText = true;
        // A ribbon behind the banner, reaching past its ends.
        auto& ribbon = ui::MakeBox(world, "Ribbon", &banner, {}, {5.3f, 0.7f, 0.0f}, ui::kButtonRim);
        ribbon.GetComponent<engine::Sprite>()->order = -1;
        ribbon.GetComponent<engine::Sprite>()->cornerRadius = 0.08f;
        // Banner and ribbon are sorted as one unit, so the ribbon's order of -1 counts against the
        // banner and not against the rest of the scene.
        banner.AddComponent<engine::SortingGroup>().sortingOrder = kBannerSorting;
        auto& animator = banner.AddComponent<engine::Animator>();
        // Grows from nothing to 1.1 in a quarter of a second, settles to full size at 0.4, holds
        // until 2.6 and shrinks away over the last 0.4 seconds. The end event uses the name that
        // EraBanner, added to the same object below, declares for it.
        animator.states["EraBannerShow"] = Keys(kBannerTime, false,
                                                {{0.0f, {}},
                                                 {0.25f, Vec3::One() * 1.1f},
                                                 {0.4f, Vec3::One()},
                                                 {2.6f, Vec3::One()},
                                                 {kBannerTime, {}}},
                                                EraBanner::kEndEvent);
        animator.defaultState = "EraBannerShow";
        auto& collider = banner.AddComponent<engine::Collider>();
        collider.size = {4.8f, 1.3f, 0.0f};
        // Ranked 10 above the ordinary buttons' colliders, so that a press on the banner goes to
        // the banner where it covers one.
        collider.order = ui::kButtonColliderOrder + 10;
        banner.AddComponent<engine::Button>();
        banner.AddComponent<EraBanner>();
        banner.SetActive(false);
        shower.erasList.emplace_back(&banner);
    }
}

// Each display is driven by a component on an object of its own, which holds a pointer to the
// sprite it works on. Renaming or moving a sprite therefore does not disturb its driver, but
// removing one does.
void BuildEraDisplays(engine::World& world, const UiTexts& texts) {
    auto& eras = world.CreateObject("NewEraShower");
    auto& shower = eras.AddComponent<NewEraShower>();
    // Spans x from -1.8 to 0.7, which leaves 0.25 to the level badge ending at -2.05. The progress
    // track below has the same centre and width.
    auto& eraText = ui::MakeLabel(world, "EraText", nullptr, {-0.55f, kSecondRowY - 0.02f, 0.0f},
                                  {2.5f, 0.44f, 0.0f}, "", 0.28f);
    eraText.GetComponent<engine::Sprite>()->boldText = true;
    shower.eraText = eraText.GetComponent<engine::Sprite>();
    BuildEraBanners(world, shower, texts);

    ui::MakeBox(world, "EraProgressTrack", nullptr, {-0.55f, kBarY, 0.0f}, {2.5f, 0.12f, 0.0f},
                {70, 76, 96, 255});
    auto& fill = ui::MakeBox(world, "EraProgress", nullptr, {-0.55f, kBarY, 0.0f}, {2.5f, 0.12f, 0.0f},
                             {120, 200, 120, 255});
    // Starts empty, so no progress shows before NextEraProgressBar sets it. The fill has the
    // track's place and size, and needs the higher order given next to be drawn over it.
    fill.GetComponent<engine::Sprite>()->fill = 0.0f;
    fill.GetComponent<engine::Sprite>()->order = 1;
    world.CreateObject("NextEraProgressBar").AddComponent<NextEraProgressBar>().fillImg =
        fill.GetComponent<engine::Sprite>();

    auto& badge = ui::MakeBox(world, "LevelBadge", nullptr, {-2.3f, kSecondRowY, 0.0f}, {0.5f, 0.5f, 0.0f},
                              ui::kButton);
    badge.GetComponent<engine::Sprite>()->shape = engine::Sprite::Shape::Circle;
    auto& level = ui::MakeLabel(world, "LevelText", &badge, {}, {0.5f, 0.5f, 0.0f}, "", 0.26f, ui::kInk);
    level.GetComponent<engine::Sprite>()->boldText = true;
    // Shrinks a level of several digits to stay inside the circle.
    level.GetComponent<engine::Sprite>()->fitText = true;
    world.CreateObject("LevelSystem").AddComponent<LevelSystem>().lvlText =
        level.GetComponent<engine::Sprite>();
}

}  // namespace

// The order matters in one respect: the SourceManager has to exist before the pieces that are
// stored in it. The rest follows from each builder's return value, used on the spot.
void BuildEconomyObjects(engine::World& world) {
    // Shared by the texts, the skill objects and the reshuffle, and logged in one pass at the very
    // end. Trouble noted here does not keep the scene from being built.
    std::vector<std::string> problems;
    const UiTexts texts(problems);

    auto& sources = world.CreateObject("SourceManager").AddComponent<SourceManager>();
    const Counter food = MakeCounter(world, "Food", CardType::food, -kCounterX);
    const Counter industry = MakeCounter(world, "Industry", CardType::industry, 0.0f);
    const Counter human = MakeCounter(world, "Human", CardType::human, kCounterX);
    sources.sourceFoodText = food.text;
    sources.sourceIndustryText = industry.text;
    sources.sourceHumanText = human.text;

    // Of the three counters only industry's icon gets an animator. It rests in "idle", and the
    // shortage clip swells to 1.35, dips to 0.9 and ends at full size, so nothing has to be
    // restored after it.
    auto& shortage = industry.icon->AddComponent<engine::Animator>();
    shortage.states["idle"] = Still(Vec3::One());
    shortage.states["insufficientSource"] = Keys(0.45f, false,
                                                 {{0.0f, Vec3::One()},
                                                  {0.12f, Vec3::One() * 1.35f},
                                                  {0.3f, Vec3::One() * 0.9f},
                                                  {0.45f, Vec3::One()}});
    shortage.defaultState = "idle";
    sources.industryImageAnimator = &shortage;

    // A tag hanging from the right of the food counter, so that even at the top of its pulse it stays
    // clear of the level badge beside the era's name, and above that name.
    auto& hunger = ui::MakeBox(world, "HungerWarning", nullptr, {-kCounterX + 0.36f, 4.07f, 0.0f},
                               {1.0f, 0.24f, 0.0f}, {214, 60, 52, 255}, texts.Get("hungerWarning"), 0.18f);
    hunger.GetComponent<engine::Sprite>()->textColor = ui::kPaper;
    hunger.GetComponent<engine::Sprite>()->boldText = true;
    auto& hungry = hunger.AddComponent<engine::Animator>();
    // Scaled to nothing, and the default state, so the tag is present from the start but unseen.
    // State names are lookup keys: whatever plays one must spell it exactly as here.
    hungry.states["empty"] = Still({});
    // At the pulse's peak the tag is 1.12 wide around -1.42, so its left edge reaches -1.98, still
    // 0.07 short of the level badge. Its lower edge comes to about 3.94, over the era name's top
    // at 3.86. A stronger pulse would use up these gaps.
    hungry.states["hungaryAnim"] =
        Keys(0.6f, true, {{0.0f, Vec3::One()}, {0.3f, Vec3::One() * 1.12f}, {0.6f, Vec3::One()}});
    hungry.defaultState = "empty";
    sources.foodHungryAnimator = &hungry;

    BuildEraDisplays(world, texts);
    // Keeps the address of the animator that the skill builder returns, so this object has to last
    // as long as SourceManager uses it.
    sources.newTechAnimator = &BuildSkillObjects(world, texts, problems);
    BuildReshuffle(world, texts, problems);

    // The two endings share one builder and differ in message, emblem, colour and the last
    // argument, which tells the figures whether the game was won.
    auto& lose =
        MakeEndPanel(world, "LosePanel", texts.Get("losePanel"), "food", {176, 52, 48, 255}, texts, false);
    sources.gameLosePanel = &lose;
    auto& win = MakeEndPanel(world, "WinPanel", texts.Get("winPanel"), "gameComplete", {38, 52, 98, 255},
                             texts, true);
    sources.gameWinPanel = &win;
    BuildStatisticsObjects(world, texts);
    auto& restart = MakeRestartDialog(world, texts);

    // The way to the restart bar; it opens only over a board in play, never over another panel.
    const engine::Ref<engine::GameObject> restartPanel(&restart);
    ui::MakeRoundButton(world, "RestartMenu", {2.35f, kSecondRowY, 0.0f}, "restart", [restartPanel] {
        // The state is read at each press, not when the button is built.
        if (restartPanel && GameStates::gameState == GameStatesEnum::game) restartPanel->SetActive(true);
    });

    for (const std::string& problem : problems) world.LogLine(problem);
}

}  // namespace epochs
