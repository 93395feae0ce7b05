// SPDX-License-Identifier: MIT
#include "game/scene/Scenes.hpp"

#include <string>
#include <vector>

#include "game/economy/DailyGame.hpp"
#include "game/language/LanguageChoice.hpp"
#include "game/model/BugFixer.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"
#include "game/persistence/ApplicationQuitOrPause.hpp"
#include "game/persistence/AutoSave.hpp"
#include "game/persistence/GridSaveSystem.hpp"
#include "game/persistence/LoadGrid.hpp"
#include "game/persistence/LoadScene.hpp"
#include "game/persistence/SaveSystem.hpp"
#include "game/presentation/AudioManager.hpp"
#include "game/presentation/HapticManager.hpp"
#include "game/presentation/Narrator.hpp"
#include "game/presentation/PlayerSettings.hpp"
#include "game/presentation/test.hpp"
#include "game/scene/BoardObjects.hpp"
#include "game/scene/CardTemplates.hpp"
#include "game/scene/EconomyObjects.hpp"
#include "game/scene/EffectObjects.hpp"
#include "game/scene/KeyboardObjects.hpp"
#include "game/scene/LessonObjects.hpp"
#include "game/scene/ServiceObjects.hpp"
#include "game/scene/SettingsObjects.hpp"
#include "game/scene/StartScreen.hpp"
#include "game/tutorial/FirstTutorial.hpp"
#include "game/tutorial/LessonReplay.hpp"

namespace epochs {

namespace {

// The player's settings, read before anything is drawn: they choose the colours and the language.
void ReadPlayerSettings(engine::World& world, bool tell) {
    std::vector<std::string> problems;
    PlayerSettings::Load(world.services().dataFolder, problems);
    LanguageChoice::ApplySetting(PlayerSettings::Current().language, problems);
    if (!tell) return;
    for (const std::string& problem : problems) world.LogLine(problem);
}

void BuildStartupScene(engine::World& world) {
    // Quietly: the game scene reads the file again and tells what is wrong with it then.
    ReadPlayerSettings(world, false);
    // A run starts with no lesson replayed and no game put aside.
    LessonReplay::kept.reset();
    world.CreateObject("ApplicationQuitOrPause").AddComponent<ApplicationQuitOrPause>();
    world.CreateObject("SaveSystem").AddComponent<SaveSystem>();
    world.CreateObject("SceneLoader").AddComponent<LoadScene>();
    BuildServiceObjects(world);
    BuildStartScreen(world);
}

void BuildGameScene(engine::World& world) {
    ReadPlayerSettings(world, true);
    world.CreateObject("GameDatas").AddComponent<GameDatas>();
    // Before any card is dealt: a daily game deals from its date.
    world.CreateObject("DailySeeder").AddComponent<DailySeeder>();
    HapticManager::haptics = world.services().haptics;
    world.CreateObject("AudioManager").AddComponent<AudioManager>();
    auto& states = world.CreateObject("GameStates");
    states.AddComponent<GameStates>();
    states.AddComponent<BugFixer>();

    BuildBoardObjects(world);

    // After the board and its locks, so that the cards laid out here take their cells from the locks;
    // the snapshot last, so that it starts once the board is laid out.
    auto& lesson = world.CreateObject("FirstTutorial").AddComponent<FirstTutorial>();
    auto& boardSaver = world.CreateObject("GridSaveSystem");
    boardSaver.AddComponent<LoadGrid>();
    boardSaver.AddComponent<GridSaveSystem>();
    boardSaver.AddComponent<AutoSave>();

    BuildEconomyObjects(world);
    BuildLessonObjects(world, lesson);
    BuildSettingsObjects(world);
    world.CreateObject("test").AddComponent<test>();
    BuildEffectObjects(world);
    BuildKeyboardObjects(world);
    world.CreateObject("Narrator").AddComponent<Narrator>();
}

}  // namespace

void RegisterGame(engine::World& world) {
    RegisterCardTemplates(world);
    RegisterOverlayTemplate(world);
    RegisterLessonTemplates(world);
    RegisterEffectTemplates(world);
    world.RegisterScene(kStartupScene, BuildStartupScene);
    world.RegisterScene(kGameScene, BuildGameScene);
}

void LaunchGame(engine::World& world) {
    world.StartScene(kStartupScene);
}

// The views refer to string literals, so a caller may keep them. An index that is neither scene
// gives an empty view.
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
