#include "game/economy/GameRestartBar.hpp"

#include <string>
#include <string_view>

#include "engine/DataFolder.hpp"
#include "engine/World.hpp"
#include "game/economy/GameEndFigures.hpp"
#include "game/model/GameDatas.hpp"
#include "game/model/GameStates.hpp"

namespace epochs {

namespace {
constexpr std::string_view kSaveFile = "saveData.json";
}  // namespace

void GameRestartBar::OnEnable() {
    GameStates::gameState = GameStatesEnum::upgrade;
    world().setTimeScale(1.0f);
}

void GameRestartBar::OnDisable() {
    GameStates::gameState = GameStatesEnum::game;
    world().setTimeScale(1.0f);
}

void GameRestartBar::GameReset() {
    GameDatasScriptable& data = GameDatas::gameDataReso();
    // The best game so far outlives the game that is given up.
    GameEndFigures::KeepBest(data);
    const Eras bestEra = data.bestEra;
    const int bestTechnologies = data.bestTechnologies;
    data.Reset();
    data.tutorialComplete = true;
    data.bestEra = bestEra;
    data.bestTechnologies = bestTechnologies;
    if (engine::DataFolder* folder = world().services().dataFolder;
        folder != nullptr && folder->Exists(kSaveFile)) {
        std::string error;
        // The new game goes on in memory and the next save writes it anew; only the old file stays behind.
        if (!folder->Delete(kSaveFile, &error))
            world().LogLine("Restart: the old save stays on disk: " + error);
    }
    world().LoadScene(world().activeScene());
}

void GameRestartBar::ContinueEra() {
    if (engine::GameObject* panel = gameObject().parent()) panel->SetActive(false);
}

}  // namespace epochs
