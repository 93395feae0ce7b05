#include "game/tutorial/FirstTutorial.hpp"

#include <memory>

#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/board/ResourceSystem.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/tutorial/FirstTutorialData.hpp"

namespace epochs {

void FirstTutorial::CardCreate(int x, int y, CardType cardType) {
    const FirstTutorialData& data = LoadFirstTutorialData();
    GridObjPtr record = GridSystem::CellRecord(x, y);
    record->cardType = cardType;
    record->movement = x == data.movableX && y == data.movableY ? 1 : 0;
    ResourceSystem::CardSpawnThisGridAction.Raise(record);
    mainFoodObj = record;
}

void FirstTutorial::Awake() {
    Instance = this;
}

// The lesson's own sequences start from here for a player who has not finished it; until the lesson
// is part of the game, every game opens as it does after the lesson.
void FirstTutorial::Start() {
    StartLessonDone();
}

void FirstTutorial::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void FirstTutorial::StartLessonDone() {
    world().Destroy(gameObject());
    if (engine::GameObject* blocker = blockTutorial.get()) world().Destroy(*blocker);
    if (GameDatas::gameDataReso().activeGridObjects.empty()) {
        for (const auto& card : LoadFirstTutorialData().startingLayout) CardCreate(card.x, card.y, card.kind);
        if (ResourceSystem::Instance != nullptr)
            ResourceSystem::Instance->beastRate = ResourceSystem::kForcedBeastRate;
    }
    GameStates::gameState = GameStatesEnum::game;
}

}  // namespace epochs
