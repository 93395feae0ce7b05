#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "game/model/GameDatasScriptable.hpp"

namespace engine {
class DataFolder;
}

namespace epochs {

// Keeps the game data in saveData.json in the app's data folder: reads it at start, writes it whenever
// the app loses focus. A file that cannot be used is kept aside, never overwritten; a folder that
// cannot be written leaves the game going on in memory. Every such case makes one line in the log.
class SaveSystem : public engine::Component {
  public:
    static inline SaveSystem* instance = nullptr;
    static constexpr std::string_view FILE_NAME = "saveData.json";
    // Where an unusable save goes: this name, or with ".1", ".2", ... added while that one is taken.
    static constexpr std::string_view KEPT_ASIDE_NAME = "saveData.json.bad";

    std::filesystem::path filePath;
    GameDatasScriptable* saveData = nullptr;

    void Initialize();
    void CreateSaveFile();
    void LoadGame();
    void SaveGame();
    void DeleteSave();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The developer's L and S: load the file now, write it now.
    void Update() override;
    void OnDestroy() override;

  private:
    engine::DataFolder* Folder();
    void Write();
    // Moves the file out of the next save's way; returns the name it now has, empty when it could not.
    std::string KeepAside();
    void Log(std::string_view line);

    engine::ConnectionId quitAction_ = 0;
};

}  // namespace epochs
