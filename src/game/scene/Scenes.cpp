#include "game/scene/Scenes.hpp"

#include "game/model/BugFixer.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/persistence/LoadScene.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/presentation/HapticManager.hpp"
#include "game/scene/BoardObjects.hpp"
#include "game/scene/CardTemplates.hpp"

namespace epochs {

namespace {

void BuildStartupScene(engine::World& world) {
    world.CreateObject("SceneLoader").AddComponent<LoadScene>();
}

void BuildGameScene(engine::World& world) {
    world.CreateObject("GameDatas").AddComponent<GameDatas>();
    HapticManager::haptics = world.services().haptics;
    world.CreateObject("AudioManager").AddComponent<AudioManager>();
    auto& states = world.CreateObject("GameStates");
    states.AddComponent<GameStates>();
    states.AddComponent<BugFixer>();

    BuildBoardObjects(world);
}

}  // namespace

void RegisterGame(engine::World& world) {
    RegisterCardTemplates(world);
    RegisterOverlayTemplate(world);
    world.RegisterScene(kStartupScene, BuildStartupScene);
    world.RegisterScene(kGameScene, BuildGameScene);
}

void LaunchGame(engine::World& world) {
    world.StartScene(kStartupScene);
}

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
