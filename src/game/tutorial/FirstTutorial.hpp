// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Coroutine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "engine/World.hpp"
#include "game/model/Enums.hpp"
#include "game/model/GridObj.hpp"
#include "game/tutorial/FirstTutorialData.hpp"

namespace epochs {

// The first-play lesson and the opening of every game. A fresh record gets the scripted lesson: the
// board is emptied and the game data reset, then a few cards at a time teach the food merge, the
// industry merge and the seed card, the human merge, the first technology and the swap, each step
// waiting for the player to do what its hint shows; its last step lays out the nine starting cards.
// A player who has finished the lesson gets the starting cards on an empty board and nothing else.
class FirstTutorial : public engine::Component {
  public:
    static inline FirstTutorial* Instance = nullptr;

    // The seed card of the hand, hidden until the industry merge has paid for it.
    engine::Ref<engine::GameObject> seedSkill;
    // The counters, hidden until the first merge has shown what they count.
    engine::Ref<engine::GameObject> canvasObj;
    // The lesson's blocker, a lock object on the cells the lesson keeps free; gone once the lesson is done.
    engine::Ref<engine::GameObject> blockTutorial;

    // Hints (created without a parent) and information panels (created under the screen's canvas).
    engine::TemplateRef foodMergeAnim, foodInformationPref, industInformationPref, seedSkillAnim,
        indusMergeAnim, humanInformationPref, humanMergeAnim, TechUpTutoCanvas, SwitchMergeAnim;
    engine::Ref<engine::GameObject> foodMergeAnimTemp, foodInformationTemp, industInformationTemp,
        seedSkillAnimTemp, indusMergeAnimTemp, humanInformationTemp, humanMergeAnimTemp, switchMergeAnimTemp;

    // The record of the card placed last by CardCreate; the merge waits watch it.
    GridObjPtr mainFoodObj;
    int tempGear = 0;
    int humanTemp = 0;

    // Places a card of `cardType` at its kind's minimum level on cell (x, y); only the card on the
    // lesson's movable cell may be dragged before its own start-up sets its movement.
    void CardCreate(int x, int y, CardType cardType);
    // Takes every card off the board at once, its animations stopped where they are; lock objects stay.
    void ClearAllGrid();
    void TutorialFoodMerge();
    void TutorialFoodInfo();

    engine::Co FoodSpawner();
    engine::Co TutorialFoodInfoClose();
    engine::Co IndustrySpawner();
    engine::Co HumanTutori();
    engine::Co SwitchTutorial();
    // The lesson's guidance over the first technology panel, hosted by the panel. It reads only the
    // game data until it knows the lesson is under way, so it also serves a game whose lesson is done.
    static engine::Co TechUpTuto();

    // While the lesson runs it allows only the move its hint shows: the card on the hint's cell to the
    // hint's target, or the hint's hand card onto that target. With no hint up nothing may be moved or
    // used. Outside the lesson everything is allowed; putting a card back where it was is no move.
    static bool AllowsMove(int fromX, int fromY, int toX, int toY);
    static bool AllowsSkill(SkillName skill, int x, int y);

    // Where the lesson stands, as the driver reports it.
    struct Status {
        bool active = false;
        std::string_view step;
        std::optional<std::string> panel;
    };
    static Status Lesson();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The lesson is done: the blocker goes, an empty board gets the starting layout, and play begins.
    void StartLessonDone();
    void StartLesson();
    // The lesson's merges show a level going up, though a fresh game's caps hold every card at level 1.
    static void LevelUpPastCaps(bool shown);
    // Runs `operation` `delay` seconds from now while the caller goes on.
    void After(float delay, void (FirstTutorial::*operation)());
    engine::GameObject* CreateHint(engine::TemplateRef hint);
    engine::GameObject* CreatePanel(engine::TemplateRef panel);
    // The hint shown now, if any; null while the lesson is not running.
    static const FirstTutorialData::Hint* AskedHint();

  public:
    // The technology lesson's panel, kept across the lesson's instances; empty once its world is gone.
    static inline engine::Ref<engine::GameObject> techUpTutoTemp;

  private:
    std::string_view step_ = "start";
};

}  // namespace epochs
