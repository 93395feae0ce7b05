// SPDX-License-Identifier: MIT
#include "game/tutorial/FirstTutorial.hpp"

#include <utility>
#include <vector>

#include "game/board/GridSystem.hpp"
#include "game/board/Resource.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/model/StaticDelay.hpp"
#include "game/tutorial/LessonPanel.hpp"
#include "game/tutorial/LessonReplay.hpp"

namespace epochs {

namespace {

constexpr float kFirstStepDelay = 0.5f;
constexpr float kCardSpacing = 0.2f;
constexpr float kLayoutSpacing = 0.05f;
constexpr float kClearDelay = 1.0f;
constexpr float kPanelTapDelay = 1.0f;
constexpr float kFoodInfoDelay = 0.3f;
constexpr float kIndustryStepDelay = 1.0f;
constexpr float kSeedHintLinger = 0.1f;
constexpr float kSeedStepEnd = 0.2f;
constexpr float kHumanStepDelay = 0.7f;
constexpr float kTechPanelDelay = 0.5f;
constexpr float kSwitchStepDelay = 0.4f;
constexpr float kSwapDelay = 1.0f;
constexpr float kSwapClearDelay = 0.45f;
constexpr float kLayoutDelay = 0.52f;
// How long a merge's new card stays in view before the lesson moves on, so that the player sees the
// level go up; and how long the lesson waits for that card at most, should the merge never level it.
constexpr float kMergedCardShown = 0.8f;
constexpr double kLevelUpWait = 2.0;

// The name of the screen's canvas, the parent of every information panel.
constexpr std::string_view kCanvasName = "Canvas";

GameDatasScriptable& Data() {
    return GameDatas::gameDataReso();
}

// Does nothing to an object that is already gone. The reference is emptied as well, so Lesson
// stops reporting the text of a closed panel.
void DestroyLive(engine::Ref<engine::GameObject>& live) {
    if (engine::GameObject* object = live.get()) object->world().Destroy(*object);
    live = nullptr;
}

// The primary pointer went down in this frame.
auto Tapped(engine::World& world) {
    // The returned predicate outlives this call, so it holds a copied pointer and not a reference
    // to the parameter.
    engine::World* shown = &world;
    return [shown] { return shown->input().pointerPressedThisFrame(); };
}

// The card on the cell is gone: the player's move has merged it away.
auto MergedAway(const GridObj* watched) {
    // Only a raw pointer is kept, so the caller holds the record's GridObjPtr in a local for as
    // long as it waits.
    return [watched] { return !watched->obj; };
}

// The card on the cell, the one the player's move completed a group with.
engine::Ref<engine::GameObject> CardOn(const FirstTutorialData::Cell& cell) {
    return GridSystem::Instance != nullptr ? GridSystem::Instance->CellObject(cell.x, cell.y) : nullptr;
}

// The merging card has been replaced by the card of the next level.
auto LevelledUp(engine::World& world, engine::Ref<engine::GameObject> merging) {
    engine::World* shown = &world;
    const double giveUp = world.time() + kLevelUpWait;
    return [shown, merging, giveUp] { return !merging || shown->time() >= giveUp; };
}

}  // namespace

void FirstTutorial::Awake() {
    Instance = this;
}

void FirstTutorial::Start() {
    if (Data().tutorialComplete) {
        StartLessonDone();
    } else {
        StartLesson();
    }
}

void FirstTutorial::OnDestroy() {
    // Clears the pointer only if it is still this lesson's, so that one which has since taken its
    // place stays registered.
    if (Instance == this) Instance = nullptr;
}

void FirstTutorial::StartLessonDone() {
    // The lines below, CardCreate included, still use this component, so the call must not become
    // a DestroyImmediate.
    world().Destroy(gameObject());
    if (engine::GameObject* blocker = blockTutorial.get()) world().Destroy(*blocker);
    // A board with saved cards is left as it is; the forced beast rate also goes only with a fresh
    // layout.
    if (Data().activeGridObjects.empty()) {
        for (const auto& card : LoadFirstTutorialData().startingLayout) CardCreate(card.x, card.y, card.kind);
        if (ResourceSystem::Instance != nullptr)
            ResourceSystem::Instance->beastRate = ResourceSystem::kForcedBeastRate;
    }
    GameStates::gameState = GameStatesEnum::game;
}

// A half-done lesson left in an earlier run starts again from here: its saved board and counters are
// put back to a fresh game's, so whatever step the player quit in, the lesson can be finished.
void FirstTutorial::StartLesson() {
    GameStates::gameState = GameStatesEnum::Tutorial;
    LevelUpPastCaps(true);
    After(kFirstStepDelay, &FirstTutorial::TutorialFoodMerge);
    if (engine::GameObject* seed = seedSkill.get()) seed->SetActive(false);
    if (engine::GameObject* canvas = canvasObj.get()) canvas->SetActive(false);
    ClearAllGrid();
    GameDatasScriptable& data = Data();
    data.Reset();
    data.sourceFood = data.startFood;
}

void FirstTutorial::LevelUpPastCaps(bool shown) {
    if (ResourceSystem::Instance != nullptr) ResourceSystem::Instance->levelUpPastCaps = shown;
}

// Each call starts its own coroutine, so several operations can be pending at once and run in the
// order of their delays, not of the calls.
void FirstTutorial::After(float delay, void (FirstTutorial::*operation)()) {
    StartCoroutine(StaticDelay::Delay([this, operation] { (this->*operation)(); }, delay));
}

void FirstTutorial::CardCreate(int x, int y, CardType cardType) {
    const FirstTutorialData& data = LoadFirstTutorialData();
    // A card a refill brought in while the lesson let the board play would be left off the board's
    // records under the new one; it makes way instead.
    if (GridSystem* board = GridSystem::Instance) {
        // Only an object with a Resource is removed; a lock object on the cell stays.
        engine::GameObject* there = board->CellObject(x, y);
        if (there != nullptr && there->GetComponent<Resource>() != nullptr) {
            // The tweens are stopped before the object they move is destroyed. The destruction is
            // immediate so that the old card is gone before the spawn is raised below.
            world().tweens().Kill(*there);
            world().DestroyImmediate(*there);
        }
    }
    GridObjPtr record = GridSystem::CellRecord(x, y);
    // Kind and movement are written before the spawn is raised, because the listeners receive this
    // record.
    record->cardType = cardType;
    record->movement = x == data.movableX && y == data.movableY ? 1 : 0;
    ResourceSystem::CardSpawnThisGridAction.Raise(record);
    // Overwritten by every call, so after a list has been laid out it holds the list's last card.
    // The order in the data therefore decides which card a merge wait watches.
    mainFoodObj = record;
}

void FirstTutorial::ClearAllGrid() {
    if (GridSystem::Instance != nullptr) GridSystem::Instance->ClearCards(false);
}

engine::GameObject* FirstTutorial::CreateHint(engine::TemplateRef hint) {
    return world().Instantiate(hint);
}

engine::GameObject* FirstTutorial::CreatePanel(engine::TemplateRef panel) {
    return world().Instantiate(panel, world().Find(kCanvasName));
}

// A plain void method because After takes no coroutine.
void FirstTutorial::TutorialFoodMerge() {
    StartCoroutine(FoodSpawner());
}

void FirstTutorial::TutorialFoodInfo() {
    step_ = "foodInfo";
    foodInformationTemp = CreatePanel(foodInformationPref);
    StartCoroutine(TutorialFoodInfoClose());
}

engine::Co FirstTutorial::FoodSpawner() {
    const FirstTutorialData& data = LoadFirstTutorialData();
    step_ = "foodMerge";
    foodMergeAnimTemp = CreateHint(foodMergeAnim);
    for (std::size_t i = 0; i < data.foodMerge.size(); ++i) {
        if (i > 0) co_await engine::Seconds{kCardSpacing};
        CardCreate(data.foodMerge[i].x, data.foodMerge[i].y, data.foodMerge[i].kind);
    }
    const GridObjPtr watched = mainFoodObj;
    co_await engine::Until{MergedAway(watched.get())};

    DestroyLive(foodMergeAnimTemp);
    if (engine::GameObject* canvas = canvasObj.get()) canvas->SetActive(true);
    co_await engine::Until{LevelledUp(world(), CardOn(data.foodMergeHint.to))};
    co_await engine::Seconds{kMergedCardShown};
    After(kFoodInfoDelay, &FirstTutorial::TutorialFoodInfo);
    After(kClearDelay, &FirstTutorial::ClearAllGrid);
}

engine::Co FirstTutorial::TutorialFoodInfoClose() {
    // Presses are not looked at during this first second, so one made in haste cannot close the
    // panel unread.
    co_await engine::Seconds{kPanelTapDelay};
    co_await engine::Until{Tapped(world())};
    DestroyLive(foodInformationTemp);
    StartCoroutine(IndustrySpawner());
}

engine::Co FirstTutorial::IndustrySpawner() {
    const FirstTutorialData& data = LoadFirstTutorialData();
    co_await engine::Seconds{kIndustryStepDelay};
    step_ = "industryMerge";
    indusMergeAnimTemp = CreateHint(indusMergeAnim);
    for (std::size_t i = 0; i < data.industryMerge.size(); ++i) {
        if (i > 0) co_await engine::Seconds{kCardSpacing};
        CardCreate(data.industryMerge[i].x, data.industryMerge[i].y, data.industryMerge[i].kind);
    }
    const GridObjPtr industry = mainFoodObj;
    co_await engine::Until{MergedAway(industry.get())};

    DestroyLive(indusMergeAnimTemp);
    co_await engine::Until{LevelledUp(world(), CardOn(data.industryMergeHint.to))};
    co_await engine::Seconds{kMergedCardShown};
    step_ = "industryInfo";
    if (engine::GameObject* seed = seedSkill.get()) seed->SetActive(true);
    industInformationTemp = CreatePanel(industInformationPref);
    After(kClearDelay, &FirstTutorial::ClearAllGrid);
    co_await engine::Seconds{kPanelTapDelay};
    co_await engine::Until{Tapped(world())};

    DestroyLive(industInformationTemp);
    step_ = "seedSkill";
    seedSkillAnimTemp = CreateHint(seedSkillAnim);
    for (std::size_t i = 0; i < data.seedSkill.size(); ++i) {
        if (i > 0) co_await engine::Seconds{kCardSpacing};
        CardCreate(data.seedSkill[i].x, data.seedSkill[i].y, data.seedSkill[i].kind);
    }
    tempGear = Data().sourceIndustry;
    const int* gear = &tempGear;
    co_await engine::Until{[gear] { return GameDatas::gameDataReso().sourceIndustry < *gear; }};

    if (engine::GameObject* hint = seedSkillAnimTemp.get()) world().Destroy(*hint, kSeedHintLinger);
    seedSkillAnimTemp = nullptr;
    co_await engine::Seconds{kSeedStepEnd};
    After(kClearDelay, &FirstTutorial::ClearAllGrid);
    StartCoroutine(HumanTutori());
}

engine::Co FirstTutorial::HumanTutori() {
    const FirstTutorialData& data = LoadFirstTutorialData();
    co_await engine::Seconds{kHumanStepDelay};
    step_ = "humanInfo";
    humanInformationTemp = CreatePanel(humanInformationPref);
    co_await engine::Seconds{kPanelTapDelay};
    co_await engine::Until{Tapped(world())};

    DestroyLive(humanInformationTemp);
    step_ = "humanMerge";
    for (std::size_t i = 0; i < data.humanMerge.size(); ++i) {
        if (i > 0) co_await engine::Seconds{kCardSpacing};
        CardCreate(data.humanMerge[i].x, data.humanMerge[i].y, data.humanMerge[i].kind);
    }
    humanMergeAnimTemp = CreateHint(humanMergeAnim);
    // The board plays as in a real game now, so that the merge's human points open the first
    // technology panel.
    GameStates::gameState = GameStatesEnum::game;
    const GridObjPtr human = mainFoodObj;
    co_await engine::Until{MergedAway(human.get())};

    DestroyLive(humanMergeAnimTemp);
    co_await engine::Until{LevelledUp(world(), CardOn(data.humanMergeHint.to))};
    // The board is held busy while the new card is in view, so that the technology panel, which opens
    // on an idle board, comes once the player has seen it.
    for (const double end = world().time() + kMergedCardShown; world().time() < end;) {
        GridSystem::MatchActive = true;
        co_await engine::Seconds{0.0f};
    }
    GridSystem::MatchActive = false;
    // The busy flag is let go with the board's last cards, the refill the merge brought among them.
    StartCoroutine(StaticDelay::Delay(
        [this] {
            ClearAllGrid();
            GridSystem::MatchActive = false;
        },
        kClearDelay));
}

engine::Co FirstTutorial::TechUpTuto() {
    if (GameDatas::gameDataReso().tutorialComplete) co_return;
    co_await engine::Seconds{kTechPanelDelay};
    // The lesson is looked up again after each wait, as it may have been destroyed meanwhile;
    // without it no guidance is shown and no swap step follows.
    if (FirstTutorial* lesson = Instance) {
        lesson->step_ = "technology";
        techUpTutoTemp = lesson->CreatePanel(lesson->TechUpTutoCanvas);
    }
    co_await engine::Until{[] { return GameDatas::gameDataReso().activeUpgradeLevel > 0; }};
    DestroyLive(techUpTutoTemp);
    co_await engine::Seconds{kSwitchStepDelay};
    // Started on the lesson and not on the panel hosting this coroutine, so the swap step does not
    // depend on the panel.
    if (FirstTutorial* lesson = Instance) lesson->StartCoroutine(lesson->SwitchTutorial());
}

engine::Co FirstTutorial::SwitchTutorial() {
    const FirstTutorialData& data = LoadFirstTutorialData();
    step_ = "swap";
    co_await engine::Until{[] { return GameDatas::gameDataReso().activeUpgradeLevel > 0; }};
    co_await engine::Seconds{kSwapDelay};
    // A skill technology has opened its hint by now; closing the hint hands the board back in the state
    // `game`, which would let the swap's cards refill the board, so the swap waits for it.
    co_await engine::Until{[] { return GameStates::gameState == GameStatesEnum::game; }};
    for (std::size_t i = 0; i < data.swap.size(); ++i) {
        if (i > 0) co_await engine::Seconds{kLayoutSpacing};
        CardCreate(data.swap[i].x, data.swap[i].y, data.swap[i].kind);
    }
    switchMergeAnimTemp = CreateHint(SwitchMergeAnim);
    GameStates::gameState = GameStatesEnum::Tutorial;
    humanTemp = Data().sourceHuman;
    const int* human = &humanTemp;
    co_await engine::Until{[human] { return GameDatas::gameDataReso().sourceHuman > *human; }};

    // The human points come as the human row's new card appears; both new cards stay a moment.
    DestroyLive(switchMergeAnimTemp);
    co_await engine::Seconds{kMergedCardShown};
    After(kSwapClearDelay, &FirstTutorial::ClearAllGrid);
    GameStates::gameState = GameStatesEnum::game;
    if (ResourceSystem::Instance != nullptr)
        ResourceSystem::Instance->beastRate = ResourceSystem::kForcedBeastRate;
    co_await engine::Seconds{kLayoutDelay};

    // A lesson replayed from the menu ends here: the game put aside has its own board to come back to.
    if (LessonReplay::Active()) {
        LessonReplay::End(world());
        co_return;
    }
    step_ = "layout";
    LevelUpPastCaps(false);
    for (std::size_t i = 0; i < data.startingLayout.size(); ++i) {
        if (i > 0) co_await engine::Seconds{kLayoutSpacing};
        CardCreate(data.startingLayout[i].x, data.startingLayout[i].y, data.startingLayout[i].kind);
    }
    DestroyLive(blockTutorial);
    Data().tutorialComplete = true;
    step_ = "done";
}

const FirstTutorialData::Hint* FirstTutorial::AskedHint() {
    const FirstTutorial* lesson = Instance;
    if (lesson == nullptr || Data().tutorialComplete) return nullptr;
    const FirstTutorialData& data = LoadFirstTutorialData();
    const std::pair<const engine::Ref<engine::GameObject>*, const FirstTutorialData::Hint*> shown[] = {
        {&lesson->foodMergeAnimTemp, &data.foodMergeHint},
        {&lesson->indusMergeAnimTemp, &data.industryMergeHint},
        {&lesson->seedSkillAnimTemp, &data.seedSkillHint},
        {&lesson->humanMergeAnimTemp, &data.humanMergeHint},
        {&lesson->switchMergeAnimTemp, &data.swapHint}};
    for (const auto& [live, hint] : shown) {
        if (live->get() != nullptr) return hint;
    }
    return nullptr;
}

bool FirstTutorial::AllowsMove(int fromX, int fromY, int toX, int toY) {
    if (Instance == nullptr || Data().tutorialComplete) return true;
    if (fromX == toX && fromY == toY) return true;
    const FirstTutorialData::Hint* asked = AskedHint();
    return asked != nullptr && asked->from && asked->from->x == fromX && asked->from->y == fromY &&
           asked->to.x == toX && asked->to.y == toY;
}

bool FirstTutorial::AllowsSkill(SkillName skill, int x, int y) {
    if (Instance == nullptr || Data().tutorialComplete) return true;
    const FirstTutorialData::Hint* asked = AskedHint();
    return asked != nullptr && asked->fromHand == skill && asked->to.x == x && asked->to.y == y;
}

FirstTutorial::Status FirstTutorial::Lesson() {
    Status status;
    const FirstTutorial* lesson = Instance;
    const bool complete = GameDatas::gameDataReso().tutorialComplete;
    if (lesson == nullptr || complete) {
        // A finished record reports "done" even while the lesson object exists; "none" means the
        // record is unfinished and no lesson is present.
        status.step = complete ? "done" : "none";
        return status;
    }
    status.active = true;
    // step_ is only ever given string literals, so the view stays valid after the lesson is
    // destroyed.
    status.step = lesson->step_;
    // An information panel asks first; a hint says what to do while none is up.
    const engine::Ref<engine::GameObject>* const asking[] = {
        &lesson->foodInformationTemp,  &lesson->industInformationTemp,
        &lesson->humanInformationTemp, &techUpTutoTemp,
        &lesson->foodMergeAnimTemp,    &lesson->indusMergeAnimTemp,
        &lesson->seedSkillAnimTemp,    &lesson->humanMergeAnimTemp,
        &lesson->switchMergeAnimTemp};
    // The first object with a LessonPanel wins, so the order of the array is the priority. If none
    // has one, `panel` stays empty.
    for (const engine::Ref<engine::GameObject>* shown : asking) {
        const engine::GameObject* object = shown->get();
        const auto* panel = object != nullptr ? object->GetComponent<LessonPanel>() : nullptr;
        if (panel != nullptr) {
            status.panel = panel->text;
            break;
        }
    }
    return status;
}

}  // namespace epochs
