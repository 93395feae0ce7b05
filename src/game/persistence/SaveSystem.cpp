#include "game/persistence/SaveSystem.hpp"

#include "engine/DataFolder.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/model/GameDataJson.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/ApplicationQuitOrPause.hpp"
#include "game/persistence/SaveFileLoader.hpp"

namespace epochs {

namespace {
// Enough for every damaged file a player could plausibly meet; past it the last name is reused.
constexpr int kKeptAsideNames = 100;

std::string KeptAsideName(int n) {
    std::string name(SaveSystem::KEPT_ASIDE_NAME);
    if (n > 0) name += "." + std::to_string(n);
    return name;
}
}  // namespace

void SaveSystem::Initialize() {
    if (saveData == nullptr) saveData = &GameDatas::gameDataReso();
    if (engine::DataFolder* folder = Folder()) {
        filePath = folder->PathOf(FILE_NAME);
    } else {
        Log("SaveSystem: this run has no data folder; the game is not saved");
    }
}

void SaveSystem::CreateSaveFile() {
    engine::DataFolder* folder = Folder();
    if (folder == nullptr || folder->Exists(FILE_NAME)) return;
    Write();
}

void SaveSystem::LoadGame() {
    engine::DataFolder* folder = Folder();
    if (folder == nullptr) return;
    if (!folder->Exists(FILE_NAME)) {
        Write();
        return;
    }
    std::string error;
    const auto text = folder->Read(FILE_NAME, &error);
    if (!text) {
        const std::string aside = KeepAside();
        Log("SaveSystem: " + error + (aside.empty() ? "" : "; kept it aside as " + aside) +
            "; the game goes on with the game data as it was");
        return;
    }
    const SaveTextReport report = LoadSaveText(*text, *saveData);
    switch (report.result) {
        case SaveTextReport::Result::Loaded:
            return;
        case SaveTextReport::Result::Unreadable: {
            const std::string aside = KeepAside();
            Log("SaveSystem: " + filePath.string() + " cannot be read as a save (" + report.notes.front() +
                ")" + (aside.empty() ? "" : "; kept it aside as " + aside) +
                "; the game goes on with the game data as it was");
            return;
        }
        case SaveTextReport::Result::Mended: {
            for (const std::string& note : report.notes)
                Log("SaveSystem: " + filePath.string() + ": " + note);
            const std::string aside = KeepAside();
            if (!aside.empty()) Log("SaveSystem: kept the file as it was aside as " + aside);
            return;
        }
    }
}

void SaveSystem::SaveGame() {
    if (Folder() == nullptr) return;
    Write();
}

void SaveSystem::DeleteSave() {
    engine::DataFolder* folder = Folder();
    std::string error;
    if (folder != nullptr && !folder->Delete(FILE_NAME, &error)) Log("SaveSystem: " + error);
}

void SaveSystem::Awake() {
    instance = this;
    Initialize();
}

void SaveSystem::OnEnable() {
    quitAction_ = ApplicationQuitOrPause::Add([this] { SaveGame(); });
}

void SaveSystem::OnDisable() {
    ApplicationQuitOrPause::Remove(quitAction_);
    quitAction_ = 0;
}

void SaveSystem::Start() {
    CreateSaveFile();
    LoadGame();
    world().DontDestroyOnLoad(gameObject());
}

void SaveSystem::Update() {
    const engine::Input& input = world().input();
    if (input.KeyDown("L")) LoadGame();
    if (input.KeyDown("S")) SaveGame();
}

void SaveSystem::OnDestroy() {
    if (instance == this) instance = nullptr;
}

engine::DataFolder* SaveSystem::Folder() {
    return world().services().dataFolder;
}

void SaveSystem::Write() {
    std::string error;
    if (!Folder()->Write(FILE_NAME, WriteGameData(*saveData), &error)) {
        Log("SaveSystem: cannot save the game (" + error + "); the game goes on in memory");
    }
}

std::string SaveSystem::KeepAside() {
    engine::DataFolder& folder = *Folder();
    int n = 0;
    while (n + 1 < kKeptAsideNames && folder.Exists(KeptAsideName(n))) ++n;
    const std::string name = KeptAsideName(n);
    std::string error;
    if (folder.Rename(FILE_NAME, name, &error)) return name;
    Log("SaveSystem: cannot keep the file aside (" + error + ")");
    return {};
}

void SaveSystem::Log(std::string_view line) {
    world().LogLine(line);
}

}  // namespace epochs
