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
#include "game/scene/ReshuffleObjects.hpp"
#include "game/scene/SkillObjects.hpp"
#include "game/scene/UiPieces.hpp"
#include "game/scene/UiTexts.hpp"

namespace epochs {

namespace {

using engine::Vec3;

constexpr float kCountersY = 4.42f;
constexpr float kCounterX = 1.78f;
constexpr float kSecondRowY = 3.66f;
constexpr float kBarY = 3.28f;
constexpr int kPanelSorting = 40;
constexpr int kBannerSorting = 30;
constexpr float kBannerTime = 3.0f;
constexpr Vec3 kEndPanelSize{4.6f, 4.6f, 0.0f};
constexpr Vec3 kPanelButtonSize{1.8f, 0.64f, 0.0f};
constexpr engine::Color kDestructive{196, 58, 52, 255};
constexpr engine::Color kDestructiveRim{132, 30, 28, 255};
constexpr float kBestCardScale = 0.7f;
// In the small card's own units.
constexpr float kBestBadgeSide = 0.42f;
constexpr float kBestLevelTextSize = 0.26f;
constexpr Vec3 kCounterTextAt{0.27f, 0.0f, 0.0f};
constexpr Vec3 kCounterTextSize{1.06f, 0.5f, 0.0f};

engine::AnimationClip Still(Vec3 scale) {
    engine::AnimationClip clip;
    clip.scale = {{0.0f, scale}};
    return clip;
}

engine::AnimationClip Keys(float duration, bool loop, engine::Keyframes scale,
                           std::string_view endEvent = {}) {
    engine::AnimationClip clip;
    clip.duration = duration;
    clip.loop = loop;
    clip.scale = std::move(scale);
    clip.endEvent = endEvent;
    return clip;
}

struct Counter {
    engine::Sprite* text;
    engine::GameObject* icon;
};

Counter MakeCounter(engine::World& world, const char* name, CardType kind, float x) {
    auto& box = ui::MakeBox(world, std::string(name) + "Counter", nullptr, {x, kCountersY, 0.0f},
                            {1.7f, 0.56f, 0.0f}, ui::kCounter);
    auto& icon = world.CreateObject(std::string(name) + "Icon", &box);
    icon.setLocalPosition({-0.56f, 0.0f, 0.0f});
    ui::AddBox(icon, {0.46f, 0.46f, 0.0f}, ui::kClear).icon = std::string(ToString(kind));
    // Clear of the icon, and shrinking its letters rather than reaching over it or out of the box.
    auto& text =
        ui::MakeLabel(world, std::string(name) + "Text", &box, kCounterTextAt, kCounterTextSize, "", 0.28f);
    text.GetComponent<engine::Sprite>()->boldText = true;
    text.GetComponent<engine::Sprite>()->fitText = true;
    return {text.GetComponent<engine::Sprite>(), &icon};
}

// A panel over the board, hidden until its moment, whose restart bar holds the board while it shows and
// whose scrim keeps every press off the board. Its message is its title, under a medal that says at a
// glance what happened.
engine::GameObject& MakePanel(engine::World& world, const char* name, const std::string& message, Vec3 size,
                              const char* emblem, engine::Color emblemColor, GameRestartBar*& bar) {
    auto& panel = ui::MakeBox(world, name, nullptr, {0.0f, 0.4f, 0.0f}, size, ui::kPanel);
    ui::FramePanel(*panel.GetComponent<engine::Sprite>());
    panel.AddComponent<engine::SortingGroup>().sortingOrder = kPanelSorting;
    ui::AddScrim(world, panel, true);
    ui::AddEmblem(world, panel, size.y, emblem, emblemColor);
    const float titleY = size.y * 0.5f - 0.95f;
    auto& title = *ui::MakeLabel(world, "Message", &panel, {0.0f, titleY, 0.0f}, {size.x - 0.5f, 1.1f, 0.0f},
                                 message, 0.36f, ui::kTitle)
                       .GetComponent<engine::Sprite>();
    title.wrapText = true;
    title.boldText = true;
    auto& controls = world.CreateObject("Controls", &panel);
    bar = &controls.AddComponent<GameRestartBar>();
    return panel;
}

// A button of a panel, above the scrim that catches every other press.
engine::GameObject& AddPanelButton(engine::World& world, engine::GameObject& panel, const char* name, Vec3 at,
                                   const std::string& text, std::function<void()> onClick,
                                   engine::Color color = ui::kButton) {
    auto& button = ui::MakeButton(world, name, panel.FindChild("Controls"), at, kPanelButtonSize, text,
                                  std::move(onClick), color);
    button.GetComponent<engine::Collider>()->order = ui::kPanelControlOrder;
    return button;
}

engine::GameObject& AddRestartButton(engine::World& world, engine::GameObject& panel, GameRestartBar& bar,
                                     const std::string& text, Vec3 at, engine::Color color = ui::kButton) {
    const engine::Ref<GameRestartBar> target(&bar);
    return AddPanelButton(
        world, panel, "Restart", at, text,
        [target] {
            if (target) target->GameReset();
        },
        color);
}

// One figure of a finished game: its name at the left, its value at the right.
engine::Sprite& AddFigure(engine::World& world, engine::GameObject& panel, const std::string& label,
                          float y) {
    auto& name = *ui::MakeLabel(world, "FigureName", &panel, {-0.55f, y, 0.0f}, {2.9f, 0.36f, 0.0f}, label,
                                0.2f, ui::kPaper)
                      .GetComponent<engine::Sprite>();
    name.textAlign = engine::Sprite::Align::Left;
    auto& value = *ui::MakeLabel(world, "FigureValue", &panel, {1.1f, y, 0.0f}, {1.8f, 0.36f, 0.0f}, "",
                                 0.22f, ui::kPaper)
                       .GetComponent<engine::Sprite>();
    value.textAlign = engine::Sprite::Align::Right;
    value.boldText = true;
    value.fitText = true;
    return value;
}

// The figures of the game that ended, under the panel's title, and the best game so far.
void AddFigures(engine::World& world, engine::GameObject& panel, const UiTexts& texts) {
    auto& figures = panel.AddComponent<GameEndFigures>();
    // The cards are small, their levels' letters not: as large as a phone's smallest, in a badge that
    // holds two digits.
    figures.levelBadgeSide = kBestBadgeSide;
    figures.levelTextSize = kBestLevelTextSize;
    figures.eraText = &AddFigure(world, panel, texts.Get("figureEra"), 0.62f);
    figures.roundsText = &AddFigure(world, panel, texts.Get("figureRounds"), 0.24f);
    figures.technologiesText = &AddFigure(world, panel, texts.Get("figureTechnologies"), -0.14f);
    auto& levels = *ui::MakeLabel(world, "FigureName", &panel, {-0.55f, -0.56f, 0.0f}, {2.9f, 0.36f, 0.0f},
                                  texts.Get("figureLevels"), 0.2f, ui::kPaper)
                        .GetComponent<engine::Sprite>();
    levels.textAlign = engine::Sprite::Align::Left;
    constexpr std::array<CardType, 3> kKinds{CardType::food, CardType::industry, CardType::human};
    for (std::size_t i = 0; i < kKinds.size(); ++i) {
        // A small card as the board shows it, of the best level reached.
        auto& card = world.CreateObject("BestCard", &panel);
        card.setLocalPosition({0.62f + 0.58f * static_cast<float>(i), -0.56f, 0.0f});
        card.setLocalScale({kBestCardScale, kBestCardScale, 1.0f});
        DecorateCard(card, kKinds[i], 1);
        figures.levelCards[i] = &card;
        figures.levelTexts[i] = card.FindChild("Level")->GetComponent<engine::Sprite>();
    }
    auto& best = *ui::MakeLabel(world, "BestResult", &panel, {0.0f, -1.06f, 0.0f}, {4.1f, 0.46f, 0.0f}, "",
                                0.19f, ui::kTitle)
                      .GetComponent<engine::Sprite>();
    best.fitText = true;
    figures.bestText = &best;
}

// The end of a game: what happened, what it achieved, and a new game.
engine::GameObject& MakeEndPanel(engine::World& world, const char* name, const std::string& message,
                                 const char* emblem, engine::Color emblemColor, const UiTexts& texts) {
    GameRestartBar* bar = nullptr;
    auto& panel = MakePanel(world, name, message, kEndPanelSize, emblem, emblemColor, bar);
    AddFigures(world, panel, texts);
    AddRestartButton(world, panel, *bar, texts.Get("newGame"), {0.0f, -1.68f, 0.0f});
    panel.SetActive(false);
    return panel;
}

// The question before a game is given up. Giving up is red, playing on is the bright, safe choice, and
// Escape or the back key plays on.
engine::GameObject& MakeRestartDialog(engine::World& world, const UiTexts& texts) {
    GameRestartBar* bar = nullptr;
    auto& dialog = MakePanel(world, "RestartBar", texts.Get("restartBar"), {4.6f, 3.0f, 0.0f}, "restart",
                             {58, 66, 92, 255}, bar);
    auto& restart =
        AddRestartButton(world, dialog, *bar, texts.Get("restart"), {-1.05f, -0.75f, 0.0f}, kDestructive);
    auto& restartLook = *restart.GetComponent<engine::Sprite>();
    restartLook.textColor = ui::kPaper;
    restartLook.outline = kDestructiveRim;
    restartLook.outlineWidth = 0.03f;
    const engine::Ref<GameRestartBar> keepPlaying(bar);
    const auto playOn = [keepPlaying] {
        if (keepPlaying) keepPlaying->ContinueEra();
    };
    AddPanelButton(world, dialog, "ContinueEra", {1.05f, -0.75f, 0.0f}, texts.Get("continue"), playOn);
    dialog.FindChild("Controls")->AddComponent<BackKeyCloser>().onBack = playOn;
    dialog.SetActive(false);
    return dialog;
}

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
        banner.AddComponent<engine::SortingGroup>().sortingOrder = kBannerSorting;
        auto& animator = banner.AddComponent<engine::Animator>();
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
        collider.order = ui::kButtonColliderOrder + 10;
        banner.AddComponent<engine::Button>();
        banner.AddComponent<EraBanner>();
        banner.SetActive(false);
        shower.erasList.emplace_back(&banner);
    }
}

void BuildEraDisplays(engine::World& world, const UiTexts& texts) {
    auto& eras = world.CreateObject("NewEraShower");
    auto& shower = eras.AddComponent<NewEraShower>();
    auto& eraText = ui::MakeLabel(world, "EraText", nullptr, {-0.55f, kSecondRowY - 0.02f, 0.0f},
                                  {2.5f, 0.44f, 0.0f}, "", 0.28f);
    eraText.GetComponent<engine::Sprite>()->boldText = true;
    shower.eraText = eraText.GetComponent<engine::Sprite>();
    BuildEraBanners(world, shower, texts);

    ui::MakeBox(world, "EraProgressTrack", nullptr, {-0.55f, kBarY, 0.0f}, {2.5f, 0.12f, 0.0f},
                {70, 76, 96, 255});
    auto& fill = ui::MakeBox(world, "EraProgress", nullptr, {-0.55f, kBarY, 0.0f}, {2.5f, 0.12f, 0.0f},
                             {120, 200, 120, 255});
    fill.GetComponent<engine::Sprite>()->fill = 0.0f;
    fill.GetComponent<engine::Sprite>()->order = 1;
    world.CreateObject("NextEraProgressBar").AddComponent<NextEraProgressBar>().fillImg =
        fill.GetComponent<engine::Sprite>();

    auto& badge = ui::MakeBox(world, "LevelBadge", nullptr, {-2.3f, kSecondRowY, 0.0f}, {0.5f, 0.5f, 0.0f},
                              ui::kButton);
    badge.GetComponent<engine::Sprite>()->shape = engine::Sprite::Shape::Circle;
    auto& level = ui::MakeLabel(world, "LevelText", &badge, {}, {0.5f, 0.5f, 0.0f}, "", 0.26f, ui::kInk);
    level.GetComponent<engine::Sprite>()->boldText = true;
    level.GetComponent<engine::Sprite>()->fitText = true;
    world.CreateObject("LevelSystem").AddComponent<LevelSystem>().lvlText =
        level.GetComponent<engine::Sprite>();
}

}  // namespace

void BuildEconomyObjects(engine::World& world) {
    std::vector<std::string> problems;
    const UiTexts texts(problems);

    auto& sources = world.CreateObject("SourceManager").AddComponent<SourceManager>();
    const Counter food = MakeCounter(world, "Food", CardType::food, -kCounterX);
    const Counter industry = MakeCounter(world, "Industry", CardType::industry, 0.0f);
    const Counter human = MakeCounter(world, "Human", CardType::human, kCounterX);
    sources.sourceFoodText = food.text;
    sources.sourceIndustryText = industry.text;
    sources.sourceHumanText = human.text;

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
                               {0.95f, 0.24f, 0.0f}, {214, 60, 52, 255}, texts.Get("hungerWarning"), 0.17f);
    hunger.GetComponent<engine::Sprite>()->textColor = ui::kPaper;
    hunger.GetComponent<engine::Sprite>()->boldText = true;
    auto& hungry = hunger.AddComponent<engine::Animator>();
    hungry.states["empty"] = Still({});
    hungry.states["hungaryAnim"] =
        Keys(0.6f, true, {{0.0f, Vec3::One()}, {0.3f, Vec3::One() * 1.12f}, {0.6f, Vec3::One()}});
    hungry.defaultState = "empty";
    sources.foodHungryAnimator = &hungry;

    BuildEraDisplays(world, texts);
    sources.newTechAnimator = &BuildSkillObjects(world, texts, problems);
    BuildReshuffle(world, texts, problems);

    auto& lose = MakeEndPanel(world, "LosePanel", texts.Get("losePanel"), "food", {176, 52, 48, 255}, texts);
    sources.gameLosePanel = &lose;
    auto& win =
        MakeEndPanel(world, "WinPanel", texts.Get("winPanel"), "gameComplete", {38, 52, 98, 255}, texts);
    sources.gameWinPanel = &win;
    auto& restart = MakeRestartDialog(world, texts);

    // The way to the restart bar; it opens only over a board in play, never over another panel.
    const engine::Ref<engine::GameObject> restartPanel(&restart);
    ui::MakeRoundButton(world, "RestartMenu", {2.35f, kSecondRowY, 0.0f}, "restart", [restartPanel] {
        if (restartPanel && GameStates::gameState == GameStatesEnum::game) restartPanel->SetActive(true);
    });

    for (const std::string& problem : problems) world.LogLine(problem);
}

}  // namespace epochs
