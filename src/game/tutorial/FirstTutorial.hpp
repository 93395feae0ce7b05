#pragma once

#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Ref.hpp"
#include "game/model/Enums.hpp"
#include "game/model/GridObj.hpp"

namespace epochs {

// The first-play lesson and the opening of every game: when the game scene starts it either runs the
// lesson or, for a player who has finished it, lays out the nine starting cards on an empty board.
class FirstTutorial : public engine::Component {
  public:
    static inline FirstTutorial* Instance = nullptr;

    // The lesson's blocker, a lock object on the cells the lesson keeps free; gone once the lesson is done.
    engine::Ref<engine::GameObject> blockTutorial;
    // The record of the card placed last by CardCreate.
    GridObjPtr mainFoodObj;

    // Places a card of `cardType` at its kind's minimum level on cell (x, y); only the card on the
    // lesson's movable cell may be dragged before its own start-up sets its movement.
    void CardCreate(int x, int y, CardType cardType);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // The lesson is done: the blocker goes, an empty board gets the starting layout, and play begins.
    void StartLessonDone();
};

}  // namespace epochs
