// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/Drawing.hpp"
#include "game/board/GridAreaSystem.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/language/Catalogue.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/persistence/SaveFolder.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "game/skills/SkillCard.hpp"
#include "game/skills/SkillOpener.hpp"
#include "game/skills/TechnologyData.hpp"
#include "game/tutorial/FirstTutorial.hpp"
#include "game/tutorial/FirstTutorialData.hpp"
#include "game/tutorial/LessonReplay.hpp"
#include "game/tutorial/SkillHintData.hpp"
#include "platform/drawing/View.hpp"

namespace epochs::testing {
namespace {

using Placed = std::tuple<int, int, CardType>;

// A fresh player's game, played as a player plays it: drags on the board, taps on the panels, the
// seed card pulled out of the hand.
class Lesson : public ::testing::Test {
  protected:
    // With an empty save nothing is written, so a second Start in one test picks up whatever the
    // first run left in the folder. It returns as soon as scene 1 is active, which is why tests
    // add a few frames before looking at what the scene has built.
    void Start(const std::string& save = "") {
        if (!save.empty()) WriteText(folder.path() / "saveData.json", save);
        game = StartGame(folder.path(), 5);
        while (game->world().activeScene() != 1) game->Frames(1);
    }

    // Parses a new dump on each call, so a value kept from an earlier call is a snapshot that can
    // be compared with a later one.
    engine::json::Value Dump() { return *engine::json::Parse(game->Dump()); }
    // Read straight from the lesson, since the waits below ask every frame; the dump says the same.
    std::string Step() { return std::string(FirstTutorial::Lesson().step); }
    bool PanelUp() { return FirstTutorial::Lesson().panel.has_value(); }
    GameDatasScriptable& data() { return GameDatas::gameDataReso(); }

    // Runs frames until `done` holds; false after a minute of game time without it.
    bool WaitFor(const std::function<bool()>& done) {
        // At 60 frames a second, 3600 frames are the minute. The condition is asked before each
        // frame, so one that already holds costs no game time.
        for (int frame = 0; frame < 3600; ++frame) {
            if (done()) return true;
            game->Frames(1);
        }
        // Asked once more because the last frame of the loop may have been the one that fulfilled
        // it.
        return done();
    }
    // Only the current step is compared. A step the lesson has already left is not found, so waits
    // have to follow the lesson's own order.
    bool WaitForStep(const std::string& step) {
        return WaitFor([&] { return Step() == step; });
    }
    // Lets placed cards pop in and the board's busy pulses pass.
    void Settle() {
        // 0.6 seconds outlast the half second after which a placed card takes its movement, so a
        // drag that follows finds cards that can move.
        game->Wait(0.6);
        WaitFor([] { return !GridSystem::MatchActive; });
        game->Frames(1);
    }

    // Execute answers with an empty string when a command worked and with the problem otherwise.
    // The ASSERT macros need a void function and leave only this one, so a caller carries on after
    // a failure unless it asks for it.
    void Run(const std::string& line) {
        const auto script = headless::ParseScript(line);
        ASSERT_TRUE(script.ok()) << script.error;
        std::ostringstream out;
        for (const auto& command : script.commands) ASSERT_EQ(game->Execute(command, out), "") << line;
    }

    // Walks column by column and upwards in rows, so the result is already ordered by x, then y.
    // Cells whose object is no Resource, such as those held by the blocker, are left out.
    std::vector<Placed> Board() {
        std::vector<Placed> cards;
        for (int x = 0; x < GridSystem::kColumns; ++x) {
            for (int y = 0; y < GridSystem::kRows; ++y) {
                const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
                const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
                if (card != nullptr) cards.emplace_back(x, y, card->gridObject->cardType);
            }
        }
        return cards;
    }
    // Sorts the lesson's cards into the order Board() yields, so the two compare directly however
    // the data lists them: (1,4), (0,5) becomes (0,5), (1,4).
    std::vector<Placed> Cards(const std::vector<FirstTutorialData::Card>& cards) {
        std::vector<Placed> placed;
        for (const auto& card : cards) placed.emplace_back(card.x, card.y, card.kind);
        std::sort(placed.begin(), placed.end());
        return placed;
    }

    // An information panel: a tap in its first second does nothing, the next one closes it.
    void ReadPanel(const std::string& step) {
        ASSERT_TRUE(WaitForStep(step));
        ASSERT_TRUE(PanelUp());
        const auto panel = Dump().at("lesson").at("panel");
        // The first tap comes about 0.5 seconds after the panel was seen and the second 0.6 later,
        // at about 1.1, so they fall on either side of the one-second limit.
        game->Wait(0.5);
        Run("tap 0 0");
        EXPECT_EQ(Dump().at("lesson").at("panel"), panel) << "a tap in the panel's first second is ignored";
        game->Wait(0.6);
        Run("tap 0 0");
        // Compared with the old panel and not with null, so the check also holds if the next step
        // has already put up a panel of its own.
        EXPECT_NE(Dump().at("lesson").at("panel"), panel) << "a later tap closes the panel";
    }

    // Presses the hand's seed card and drags it onto a cell, as a finger does.
    void DragSeedTo(int x, int y) {
        const engine::GameObject* seed = game->world().Find("seedCard");
        ASSERT_NE(seed, nullptr) << "the seed card is in the hand";
        // Both ends are fixed before the press, so the path stays a straight line even while the
        // card follows the pointer.
        const engine::Vec3 from = seed->position();
        const engine::Vec3 to = GridSystem::GridPosCalculator(x, y);
        game->world().input().PressPointer(from);
        game->Frames(1);
        // Twelve equal steps, one a frame: i = 3 is a quarter of the way, and i = 12 lies exactly
        // on the cell, where the pointer is then released.
        for (int i = 1; i <= 12; ++i) {
            game->world().input().MovePointer(engine::Vec3::Lerp(from, to, static_cast<float>(i) / 12));
            game->Frames(1);
        }
        game->world().input().ReleasePointer();
        game->Frames(2);
    }

    // Each move is refused: the board, the counters and the lesson's step stay as they were.
    void ExpectRefused(const std::vector<std::string>& moves) {
        for (const std::string& move : moves) {
            SCOPED_TRACE(move);
            const auto board = Board();
            const int food = data().sourceFood;
            const std::string step = Step();
            Run(move);
            Settle();
            EXPECT_EQ(Board(), board);
            EXPECT_EQ(data().sourceFood, food) << "no round was played";
            EXPECT_EQ(Step(), step);
        }
    }

    // Plays the lesson up to its human merge, the three human cards placed and movable.
    void PlayUpToTheHumanMerge() {
        const FirstTutorialData& lesson = LoadFirstTutorialData();
        ASSERT_TRUE(WaitForStep("foodMerge"));
        // The step's name can be current before its cards are all there, so the board is awaited
        // separately; dragging earlier could reach for a card that is not placed yet.
        ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.foodMerge.size(); }));
        Settle();
        Run("drag 1 4 1 5");
        ReadPanel("foodInfo");

        ASSERT_TRUE(WaitForStep("industryMerge"));
        ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.industryMerge.size(); }));
        Settle();
        Run("drag 1 4 1 5");
        ReadPanel("industryInfo");

        ASSERT_TRUE(WaitForStep("seedSkill"));
        ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.seedSkill.size(); }));
        Settle();
        // The target comes from the lesson's own hint, so the helper follows the data if the cell
        // is changed there.
        DragSeedTo(lesson.seedSkillHint.to.x, lesson.seedSkillHint.to.y);

        ReadPanel("humanInfo");
        ASSERT_TRUE(WaitForStep("humanMerge"));
        ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.humanMerge.size(); }));
        Settle();
        // The board plays as in a game now: every card takes its movement half a second after it came.
        for (const auto& card : lesson.humanMerge) {
            const engine::GameObject* entry = GridSystem::Instance->CellObject(card.x, card.y);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(entry->GetComponent<Resource>()->gridObject->movement, data().defaultMovement);
        }
    }

    // Plays the lesson from its first card up to the swap, the technology at `offer` in the panel bought.
    void PlayUpToTheSwap(int offer) {
        const FirstTutorialData& lesson = LoadFirstTutorialData();
        PlayUpToTheHumanMerge();
        // A failed ASSERT inside the helper only returned from the helper. Without this check the
        // test would go on and spend a minute on each wait for a step that cannot come.
        if (HasFatalFailure()) return;
        Run("drag 1 4 1 5");

        // The human points open the technology panel with the lesson's word over it.
        ASSERT_TRUE(WaitForStep("technology"));
        // The offer is read by index below, so the list has to be filled first.
        ASSERT_TRUE(WaitFor([&] { return !Dump().at("offer").empty(); }));
        EXPECT_EQ(Dump().at("lesson").at("panel").get<std::string>(), lesson.technologyPanel.text);
        Run("click " + Dump().at("offer").at(static_cast<std::size_t>(offer)).get<std::string>());
        // A skill technology opens its hint half a second later; it is closed once its control shows.
        game->Wait(0.6);
        // Only some technologies bring a hint. For the others the value is null and the lesson
        // moves on to the swap without a click.
        if (!Dump().at("hint").is_null()) {
            std::vector<std::string> problems;
            // The hint opened about 0.1 seconds before this wait begins, so waiting the full delay
            // ends about 0.1 seconds after the close control appears.
            game->Wait(LoadSkillHintData(problems).closeDelay);
            Run("click HintClose");
        }
        ASSERT_TRUE(WaitForStep("swap"));
    }

    // Declared before the game, so it is destroyed after it and the folder still exists while the
    // game shuts down.
    TempFolder folder;
    std::unique_ptr<headless::HeadlessGame> game;
};

// The save has no tutorialComplete, and that alone makes the lesson run. Its 99 food and its card
// at (4,1) are there to show that neither survives.
TEST_F(Lesson, AFreshRecordRunsTheLessonEvenOverASavedBoard) {
    Start(R"({"sourceFood":99,"activeGridObjects":[{"gridX":4,"gridY":1,"cardType":2,"cardLevel":1}]})");
    game->Frames(2);
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::Tutorial);
    EXPECT_EQ(data().sourceFood, data().startFood) << "the record starts afresh";
    EXPECT_TRUE(data().activeGridObjects.empty()) << "the saved board is gone";
    EXPECT_NE(game->world().Find("BlockTutorial"), nullptr);

    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    EXPECT_EQ(Board(), Cards(LoadFirstTutorialData().foodMerge));
    EXPECT_EQ(Dump().at("lesson").at("panel").get<std::string>(), LoadFirstTutorialData().foodMergeHint.text);
    EXPECT_TRUE(Dump().at("lesson").at("active").get<bool>());
}

// Every lesson step allows the one move its hint shows: the ringed card cannot be taken sideways, where
// the rings would point at empty cells, and the hand card plants nowhere but on the ringed cell.
TEST_F(Lesson, EachStepAllowsOnlyTheMoveItsHintShows) {
    Start();
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    Settle();
    EXPECT_EQ(game->world().Find("UnlockSpear"), nullptr) << "the lesson hands out its own cards";
    // The lifted card lights its own cell and the hint's target only.
    Run("press-cell 1 4");
    game->Frames(1);
    std::vector<std::pair<int, int>> lit;
    for (const GridObj& cell : GridAreaSystem::activeMoveGridObjes) lit.emplace_back(cell.gridX, cell.gridY);
    std::sort(lit.begin(), lit.end());
    EXPECT_EQ(lit, (std::vector<std::pair<int, int>>{{1, 4}, {1, 5}}));
    Run("release");
    Settle();
    ExpectRefused({"drag 1 4 0 4", "drag 1 4 2 4", "drag 1 6 0 6"});
    Run("drag 1 4 1 5");
    ASSERT_TRUE(WaitForStep("foodInfo"));
    ReadPanel("foodInfo");

    ASSERT_TRUE(WaitForStep("industryMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.industryMerge.size(); }));
    Settle();
    ExpectRefused({"drag 1 4 0 4", "drag 1 4 2 4"});
    Run("drag 1 4 1 5");
    ReadPanel("industryInfo");

    ASSERT_TRUE(WaitForStep("seedSkill"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.seedSkill.size(); }));
    Settle();
    for (const auto& [x, y] : {std::pair{0, 6}, std::pair{0, 5}, std::pair{3, 6}}) {
        SCOPED_TRACE("the seed on " + std::to_string(x) + "," + std::to_string(y));
        const auto board = Board();
        const int industry = data().sourceIndustry;
        DragSeedTo(x, y);
        Settle();
        EXPECT_EQ(Board(), board) << "nothing is planted";
        EXPECT_EQ(data().sourceIndustry, industry) << "nothing is paid";
        EXPECT_EQ(Step(), "seedSkill");
    }
    DragSeedTo(lesson.seedSkillHint.to.x, lesson.seedSkillHint.to.y);
    ReadPanel("humanInfo");

    // The board plays as in a game in the human step, each of its cards movable, but still only the
    // shown move is allowed.
    ASSERT_TRUE(WaitForStep("humanMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.humanMerge.size(); }));
    Settle();
    ExpectRefused({"drag 1 4 0 4", "drag 1 6 0 6", "drag 2 6 2 5"});
    Run("drag 1 4 1 5");
    ASSERT_TRUE(WaitForStep("technology"));
}

TEST_F(Lesson, TheSwapStepAllowsOnlyTheSwapItShows) {
    Start();
    PlayUpToTheSwap(1);
    if (HasFatalFailure()) return;
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.swap.size(); }));
    Settle();
    ExpectRefused({"drag 1 4 0 4", "drag 1 4 2 4", "drag 1 5 0 5"});
    Run("drag 1 4 1 5");
    EXPECT_TRUE(WaitFor([&] { return data().tutorialComplete; }));
}

// The lesson's merges show what a merge is for: the new card a level up, in view before anything
// covers it or the lesson clears the board, though a fresh game's caps keep its own cards at level 1.
TEST_F(Lesson, EveryMergeOfTheLessonShowsItsCardGoingUpALevel) {
    Start();
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    const auto shownAtLevelTwo = [&](std::vector<Placed> cells, const std::function<bool()>& done) {
        std::vector<double> shown(cells.size(), 0.0);
        for (int frame = 0; frame < 600 && !done(); ++frame) {
            game->Frames(1);
            for (std::size_t i = 0; i < cells.size(); ++i) {
                const auto [x, y, kind] = cells[i];
                const engine::GameObject* entry = GridSystem::Instance->CellObject(x, y);
                const Resource* card = entry != nullptr ? entry->GetComponent<Resource>() : nullptr;
                if (card != nullptr && card->gridObject->cardType == kind && card->gridObject->cardLevel == 2)
                    shown[i] += game->world().deltaTime();
            }
        }
        return shown;
    };
    constexpr double kSeen = 0.5;

    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    Settle();
    EXPECT_EQ(data().foodMaxCardLevel, 1) << "a fresh game's cap";
    Run("drag 1 4 1 5");
    EXPECT_GE(shownAtLevelTwo({{1, 5, CardType::food}}, [&] { return Step() == "foodInfo"; })[0], kSeen)
        << "before the food panel covers the board";
    ReadPanel("foodInfo");

    ASSERT_TRUE(WaitForStep("industryMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.industryMerge.size(); }));
    Settle();
    Run("drag 1 4 1 5");
    EXPECT_GE(shownAtLevelTwo({{1, 5, CardType::industry}}, [&] { return Step() == "industryInfo"; })[0],
              kSeen)
        << "before the industry panel covers the board";
    ReadPanel("industryInfo");

    ASSERT_TRUE(WaitForStep("seedSkill"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.seedSkill.size(); }));
    Settle();
    DragSeedTo(lesson.seedSkillHint.to.x, lesson.seedSkillHint.to.y);
    ReadPanel("humanInfo");
    ASSERT_TRUE(WaitForStep("humanMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.humanMerge.size(); }));
    Settle();
    Run("drag 1 4 1 5");
    EXPECT_GE(shownAtLevelTwo({{1, 5, CardType::human}},
                              [&] { return SkillOpener::Instance->PanelActive || Board().empty(); })[0],
              kSeen)
        << "before the technology panel or the clearing";
    ASSERT_TRUE(WaitForStep("technology"));
    ASSERT_TRUE(WaitFor([&] { return !Dump().at("offer").empty(); }));
    Run("click " + Dump().at("offer").at(1).get<std::string>());
    ASSERT_TRUE(WaitForStep("swap"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.swap.size(); }));
    Settle();
    Run("drag 1 4 1 5");
    const auto swapped = shownAtLevelTwo({{1, 4, CardType::human}, {1, 5, CardType::food}},
                                         [&] { return Step() == "layout" || Step() == "done"; });
    EXPECT_GE(swapped[0], kSeen) << "the human row's new card";
    EXPECT_GE(swapped[1], kSeen) << "the food column's new card";
    ASSERT_TRUE(WaitFor([&] { return data().tutorialComplete; }));
    Settle();
    EXPECT_EQ(Board(), Cards(lesson.startingLayout));
    Run("drag 1 4 2 4");
    Settle();
    Run("drag 2 5 2 4");
    Settle();
    for (const auto& [x, y, kind] : Board()) {
        const auto* card = GridSystem::Instance->CellObject(x, y)->GetComponent<Resource>();
        EXPECT_LE(card->gridObject->cardLevel,
                  std::max({data().foodMaxCardLevel, data().industryMaxCardLevel, data().humanMaxCardLevel}))
            << "after the lesson the caps hold again";
    }
}

// A price in the lesson is the card's own: the seed step says what the seed card costs.
TEST_F(Lesson, TheSeedStepSaysWhatTheSeedCardCosts) {
    Start();
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    Settle();
    Run("drag 1 4 1 5");
    ReadPanel("foodInfo");
    ASSERT_TRUE(WaitForStep("industryMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.industryMerge.size(); }));
    Settle();
    Run("drag 1 4 1 5");
    ReadPanel("industryInfo");
    ASSERT_TRUE(WaitForStep("seedSkill"));
    ASSERT_TRUE(PanelUp());
    const std::string said = *FirstTutorial::Lesson().panel;
    const auto* seed = game->world().Find("seedCard")->GetComponent<SkillCard>();
    std::vector<std::string> problems;
    int price = -1;
    for (const auto& card : LoadHandCards(problems))
        if (card.skill == SkillName::seed) price = card.cost;
    ASSERT_EQ(seed->skillValue, price) << "a fresh game pays the listed price";
    EXPECT_NE(said.find("for " + std::to_string(price) + " industry"), std::string::npos) << said;
    EXPECT_EQ(said.find('{'), std::string::npos) << said;
    const engine::GameObject* caption = game->world().Find("SeedSkillHint")->FindChild("Caption");
    EXPECT_EQ(caption->FindChild("Text")->GetComponent<engine::Sprite>()->text, said)
        << "as the caption shows it";
}

// What a drawing covers in the world, as it is drawn now (its size scaled by every parent).
struct Extent {
    float left, right, bottom, top;
    bool Overlaps(const Extent& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};
Extent ExtentOf(const engine::GameObject& object) {
    const auto* look = object.GetComponent<engine::Sprite>();
    const engine::Vec3 at = object.position();
    const engine::Vec3 scale = object.lossyScale();
    const float halfWidth = look->size.x * scale.x * 0.5f;
    const float halfHeight = look->size.y * scale.y * 0.5f;
    return {at.x - halfWidth, at.x + halfWidth, at.y - halfHeight, at.y + halfHeight};
}

// The hand's first card stands near the frame's left edge: the ring that marks it, pulse and all,
// stays inside the frame and still goes round the card.
TEST_F(Lesson, TheSeedCardsRingStaysInsideTheFrameAndAroundTheCard) {
    Start();
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    Settle();
    Run("drag 1 4 1 5");
    ReadPanel("foodInfo");
    ASSERT_TRUE(WaitForStep("industryMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.industryMerge.size(); }));
    Settle();
    Run("drag 1 4 1 5");
    ReadPanel("industryInfo");
    ASSERT_TRUE(WaitForStep("seedSkill"));
    const engine::GameObject* hint = game->world().Find("SeedSkillHint");
    ASSERT_NE(hint, nullptr);
    const engine::GameObject* ring = hint->FindChild("From");
    const Extent card = ExtentOf(*game->world().Find("seedCard"));
    float widest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        const Extent around = ExtentOf(*ring);
        widest = std::max(widest, around.right - around.left);
        EXPECT_GE(around.left, -drawing::kViewWidth * 0.5f) << "frame " << frame;
        EXPECT_LE(around.bottom, card.bottom);
        EXPECT_GE(around.top, card.top);
        EXPECT_LE(around.left, card.left);
        EXPECT_GE(around.right, card.right);
        game->Frames(1);
    }
    EXPECT_GT(widest, card.right - card.left + 0.05f) << "it pulses";
}

// The finger over the first technology panel shows where to tap without hiding what the offers say.
TEST_F(Lesson, TheFingerOverTheFirstTechnologyPanelHidesNoWordsOfTheOffers) {
    Start();
    PlayUpToTheHumanMerge();
    if (HasFatalFailure()) return;
    Run("drag 1 4 1 5");
    ASSERT_TRUE(WaitForStep("technology"));
    ASSERT_TRUE(WaitFor([&] { return game->world().Find("TechUpTutoCanvas") != nullptr; }));
    const engine::GameObject* finger = game->world().Find("TechUpTutoCanvas")->FindChild("Finger");
    ASSERT_NE(finger, nullptr);
    const std::vector<std::string> offer = SkillOpener::Instance->Offer();
    ASSERT_FALSE(offer.empty());
    const Extent picture = ExtentOf(*game->world().Find(offer.front())->FindChild("Icon"));
    for (int frame = 0; frame < 120; ++frame) {
        const Extent hand = ExtentOf(*finger);
        for (const std::string& name : offer) {
            const engine::GameObject* button = game->world().Find(name);
            for (const char* words : {"Title", "Text"})
                EXPECT_FALSE(hand.Overlaps(ExtentOf(*button->FindChild(words))))
                    << name << "'s " << words << ", frame " << frame;
        }
        EXPECT_TRUE(hand.Overlaps(picture)) << "it points at the first offer, frame " << frame;
        game->Frames(1);
    }
}

// The industry step names what the level-1 industry card shows: a stone (CardLevelIcons.cpp).
TEST(LessonWords, TheIndustryStepNamesTheStoneTheCardShows) {
    const std::string& text = LoadFirstTutorialData().industryMergeHint.text;
    EXPECT_NE(text.find("stone"), std::string::npos) << text;
    EXPECT_EQ(text.find("gear"), std::string::npos) << text;
}

// Whichever technology the player takes first: one that gives a skill opens its hint over the swap.
class WholeLesson : public Lesson, public ::testing::WithParamInterface<int> {};

TEST_P(WholeLesson, APlayerWhoDoesWhatThePanelsSayReachesTheGame) {
    Start();
    PlayUpToTheSwap(GetParam());
    if (HasFatalFailure()) return;
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.swap.size(); }));
    Settle();
    Run("drag 1 4 1 5");
    ASSERT_TRUE(WaitFor([&] { return data().tutorialComplete; }));
    Settle();

    EXPECT_EQ(Board(), Cards(lesson.startingLayout));
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    EXPECT_EQ(data().activeUpgradeLevel, 1);
    EXPECT_EQ(game->world().Find("BlockTutorial"), nullptr) << "the blocker frees its cells";
    game->Frames(1);
    const auto& held = data().activeSkills;
    const bool spearHeld = std::find(held.begin(), held.end(), "spear") != held.end();
    EXPECT_EQ(game->world().Find("UnlockSpear") != nullptr, !spearHeld)
        << "the free spear is offered from now on";
    const auto dump = Dump();
    EXPECT_FALSE(dump.at("lesson").at("active").get<bool>());
    EXPECT_EQ(dump.at("lesson").at("step").get<std::string>(), "done");
    EXPECT_TRUE(dump.at("hint").is_null());

    // The game goes on from the starting layout: a move is a round and brings a card.
    const int food = data().sourceFood;
    const int counter = data().resourceCounter;
    Run("drag 2 5 2 4");
    // The move's merges and its refill come one after another; a merge ends between them.
    game->Wait(3.0);
    EXPECT_GE(data().sourceFood, food - 1);
    EXPECT_GT(data().resourceCounter, counter) << "the move brought a card (which may have merged)";
}

// The values are positions in the offer list, not technologies, so the panel must offer at least
// three.
INSTANTIATE_TEST_SUITE_P(FirstOffers, WholeLesson, ::testing::Values(0, 1, 2));

// "How to play" in the settings: the lesson again, while the game waits aside.
class HowToPlay : public Lesson {
  protected:
    void TearDown() override {
        LessonReplay::kept.reset();
        Catalogue::Choose(Language::en);
        PlayerSettings::Current() = PlayerSettings{};
    }
    // A game some moves in: the lesson long done, a technology taken, cards merged.
    void StartPlayedGame() {
        Start(R"({"tutorialComplete":true})");
        game->Wait(2.0);
        Settle();
        Run("drag 2 5 2 4");
        game->Wait(3.0);
        game->Settle();
    }
    // The dump as the game's state: the clock, the log, what was heard, the cells a hidden overlay
    // lit last, and the live objects' ids (which a scene built again numbers anew) left out.
    engine::json::Value GameState() {
        engine::json::Value dump = Dump();
        for (const char* key : {"frame", "time", "log", "sounds", "haptics"}) dump.erase(key);
        if (!dump.at("overlay").at("shown").get<bool>()) dump.at("overlay").erase("lit");
        for (auto& card : dump.at("gameData").at("activeGridObjects")) card.erase("obj");
        return dump;
    }
    std::map<std::string, std::string> Files() {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
            files[entry.path().filename().string()] = ReadText(entry.path()).value_or("(unreadable)");
        return files;
    }
    void OpenHowToPlay() {
        Run("click Settings");
        game->Wait(0.5);
        Run("click HowToPlay");
        game->Frames(3);
    }
};

TEST_F(HowToPlay, TheLessonPlaysAndLeavingItLeavesTheGameAndItsFilesAsTheyWere) {
    StartPlayedGame();
    // A loss of focus folds the board into the record, as leaving the lesson does.
    Run("focus lost");
    Run("focus gained");
    game->Settle();
    const auto state = GameState();
    const auto files = Files();
    const auto analytics = Dump().at("analytics");

    OpenHowToPlay();
    ASSERT_TRUE(WaitForStep("foodMerge"));
    EXPECT_TRUE(LessonReplay::Active());
    EXPECT_TRUE(Dump().at("lesson").at("active").get<bool>());
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.foodMerge.size(); }));
    Settle();
    Run("drag 1 4 1 5");
    ReadPanel("foodInfo");
    Run("focus lost");
    Run("focus gained");
    EXPECT_EQ(Files(), files) << "the lesson writes nothing, not even on a loss of focus";

    OpenHowToPlay();
    game->Wait(2.0);
    game->Settle();
    EXPECT_FALSE(LessonReplay::Active());
    EXPECT_EQ(GameState(), state) << "the game comes back as it was";
    EXPECT_EQ(Files(), files);
    EXPECT_EQ(Dump().at("analytics"), analytics) << "the lesson sent nothing";
}

// Every text drawn now, for what a panel or a hint says on screen.
void CollectTexts(const engine::GameObject& object, std::string& texts) {
    if (!object.activeSelf()) return;
    if (const auto* sprite = object.GetComponent<engine::Sprite>();
        sprite != nullptr && !sprite->text.empty())
        texts += sprite->text + "\n";
    for (const engine::GameObject* child : object.children()) CollectTexts(*child, texts);
}

// The lesson's hints and panels are made in the language spoken when they open, not in the one the
// run began in: here the run begins in English and the settings speak German.
TEST_F(HowToPlay, TheLessonSpeaksTheLanguageOfTheSettings) {
    WriteText(folder.path() / "settings.json", R"({"language":"de"})");
    StartPlayedGame();
    OpenHowToPlay();
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([] { return FirstTutorial::Lesson().panel.has_value(); }));
    game->Frames(2);
    std::string shown;
    game->world().ForEachRoot([&shown](const engine::GameObject& root) { CollectTexts(root, shown); });
    EXPECT_NE(shown.find(Catalogue::Of(Language::de).Text("lesson.foodMerge")), std::string::npos) << shown;
}

TEST_F(HowToPlay, ALessonPlayedToItsEndGoesBackToTheGame) {
    StartPlayedGame();
    Run("focus lost");
    Run("focus gained");
    game->Settle();
    const auto state = GameState();
    const auto files = Files();
    OpenHowToPlay();
    PlayUpToTheSwap(0);
    if (HasFatalFailure()) return;
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitFor([&] { return Board().size() == lesson.swap.size(); }));
    Settle();
    Run("drag 1 4 1 5");
    ASSERT_TRUE(WaitFor([] { return !LessonReplay::Active(); }));
    game->Wait(2.0);
    game->Settle();
    EXPECT_EQ(GameState(), state);
    EXPECT_EQ(Files(), files);
}

TEST_F(Lesson, AHalfDoneLessonLeftByTheAppStartsAgainFromItsFirstStep) {
    Start();
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    Settle();
    Run("drag 1 4 1 5");
    ReadPanel("foodInfo");
    ASSERT_TRUE(WaitForStep("industryMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    // Lets the second step run a while, so the game is left with progress and cards that the next
    // start must not bring back.
    game->Wait(1.5);
    // The old game is ended and destroyed before the next is built. The folder stays, so the
    // second Start reads what this run left behind.
    game->Quit();
    game.reset();

    Start();
    game->Frames(2);
    EXPECT_FALSE(data().tutorialComplete);
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::Tutorial);
    EXPECT_EQ(data().sourceFood, data().startFood);
    EXPECT_EQ(data().sourceIndustry, 0);
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    EXPECT_EQ(Board(), Cards(lesson.foodMerge)) << "nothing of the first run's board is left";
    Settle();
    Run("drag 1 4 1 5");
    EXPECT_TRUE(WaitForStep("foodInfo")) << "and the lesson can be played on";
}

TEST_F(Lesson, TheBlockerLeavesFreeEveryCellTheLessonPlacesACardOn) {
    Start();
    game->Frames(2);
    const FirstTutorialData& lesson = LoadFirstTutorialData();
    for (const auto& cell : lesson.PlacedCells()) {
        const engine::GameObject* entry = GridSystem::Instance->CellObject(cell.x, cell.y);
        // After two frames a cell may be empty or may already hold one of the lesson's cards;
        // either is fine. An object without a Resource means something else occupies the cell.
        EXPECT_TRUE(entry == nullptr || entry->GetComponent<Resource>() != nullptr)
            << "cell " << cell.x << "," << cell.y << " is under the blocker";
    }
    EXPECT_FALSE(Dump().at("locks").empty()) << "the blocker holds the rest of the board";
}

TEST_F(Lesson, ClearingTheBoardStopsTheCardsWhereTheyAreAndLeavesTheLocks) {
    Start();
    ASSERT_TRUE(WaitForStep("foodMerge"));
    ASSERT_TRUE(WaitFor([&] { return Board().size() == 3; }));
    // Counted before the clearing, so the later comparison shows that only cards were removed.
    const std::size_t locks = Dump().at("locks").size();
    engine::GameObject* moving = GridSystem::Instance->CellObject(1, 6);
    bool completed = false;
    // The move takes 0.5 seconds and the test waits 1.0 after clearing, so an animation that was
    // still running would have set the flag by then.
    game->world().tweens().Move(*moving, {0.0f, 0.0f, 0.0f}, 0.5f).OnComplete([&completed] {
        completed = true;
    });

    FirstTutorial::Instance->ClearAllGrid();
    game->Wait(1.0);
    EXPECT_TRUE(Board().empty());
    EXPECT_FALSE(completed) << "a stopped animation does not finish";
    EXPECT_EQ(Dump().at("locks").size(), locks);
    EXPECT_NE(game->world().Find("BlockTutorial"), nullptr);
}

TEST_F(Lesson, ARestartInTheMiddleOfTheLessonNeverShowsItAgain) {
    Start();
    PlayUpToTheHumanMerge();
    if (HasFatalFailure()) return;
    Run("click RestartMenu");
    Run("click Restart");
    game->Wait(1.0);
    Settle();
    // Restarting marks the lesson as done even though it was left at the human merge, and the
    // second Start below shows that the mark is kept on disk.
    EXPECT_TRUE(data().tutorialComplete);
    EXPECT_EQ(Board(), Cards(LoadFirstTutorialData().startingLayout));
    EXPECT_EQ(Step(), "done");
    game->Quit();
    game.reset();

    Start();
    game->Wait(0.2);
    Settle();
    EXPECT_EQ(GameStates::gameState, GameStatesEnum::game);
    EXPECT_EQ(Board(), Cards(LoadFirstTutorialData().startingLayout))
        << "the next start has no lesson either";
}

// Stands outside the fixture because it needs a game whose lesson is already done. The human cards
// lie at (0,4), (1,5) and (2,4); dragging the middle one to (1,4) makes a row of three, and their
// merge opens the technology panel.
TEST(LessonDone, TheTechnologyStepShowsNothingAfterTheLesson) {
    TempFolder folder;
    WriteText(
        folder.path() / "saveData.json",
        R"({"tutorialComplete":true,"activeGridObjects":[{"gridX":0,"gridY":4,"cardType":2,"cardLevel":1},)"
        R"({"gridX":1,"gridY":5,"cardType":2,"cardLevel":1},{"gridX":2,"gridY":4,"cardType":2,"cardLevel":1}]})");
    auto game = StartGame(folder.path());
    ReachIdleGameScene(*game);
    std::ostringstream out;
    const auto script = headless::ParseScript("drag 1 5 1 4\nwait 2");
    for (const auto& command : script.commands) ASSERT_EQ(game->Execute(command, out), "");
    const auto dump = engine::json::Parse(game->Dump());
    ASSERT_FALSE(dump->at("offer").empty()) << "the first technology panel is open";
    // Gives the lesson's word time to appear over the open panel, so its absence is not just a
    // matter of looking too early.
    game->Wait(1.0);
    EXPECT_EQ(game->world().Find("TechUpTutoCanvas"), nullptr);
    EXPECT_TRUE(engine::json::Parse(game->Dump())->at("lesson").at("panel").is_null());
}

}  // namespace
}  // namespace epochs::testing
