#include "game/scene/Scenes.hpp"

#include "game/board/GridSystem.hpp"
#include "game/model/BugFixer.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/persistence/LoadScene.hpp"

namespace epochs {

namespace {

void BuildStartupScene(engine::World& world) {
    world.CreateObject("SceneLoader").AddComponent<LoadScene>();
}

void BuildGameScene(engine::World& world) {
    world.CreateObject("GameDatas").AddComponent<GameDatas>();
    auto& states = world.CreateObject("GameStates");
    states.AddComponent<GameStates>();
    states.AddComponent<BugFixer>();

    auto& board = world.CreateObject("GridSystem");
    board.setPosition({0.0f, kBoardTopRowY, 0.0f});
    board.AddComponent<GridSystem>();
}

}  // namespace

void RegisterGame(engine::World& world) {
    world.RegisterScene(kStartupScene, BuildStartupScene);
    world.RegisterScene(kGameScene, BuildGameScene);
}

void LaunchGame(engine::World& world) { world.StartScene(kStartupScene); }

std::string_view SceneName(int index) {
    switch (index) {
        case kStartupScene:
            return "startup";
        case kGameScene:
            return "game";
        default:
            return "";
    }
}

}  // namespace epochs
