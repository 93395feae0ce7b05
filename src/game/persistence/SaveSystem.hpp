// SPDX-License-Identifier: MIT
#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Channel.hpp"
#include "engine/Component.hpp"
#include "game/model/GameDatasScriptable.hpp"
#include "game/persistence/SaveWriter.hpp"

namespace engine {
class DataFolder;
}

namespace epochs {

// Keeps the game data in saveData.json in the app's data folder: reads it at start, writes it whenever
// the app loses focus. The file is only ever replaced whole, and never removed before the record that
// follows it is on disk. A file that cannot be used is kept aside, never overwritten; one the game may
// not read is left alone and the game is not saved; a folder that cannot be written leaves the game
// going on in memory. Every such case makes one line in the log.
class SaveSystem : public engine::Component {
  public:
    static inline SaveSystem* instance = nullptr;
    // The developer's L has read the file into the game data while the game plays: what the scene
    // shows of the record (counters, era, the technology panel's offer) is taken from it again.
    static inline engine::Channel<> GameLoadedAction;
    static constexpr std::string_view FILE_NAME = "saveData.json";
    // Where an unusable save goes: this name, or with ".1", ".2", ... added while that one is taken.
    static constexpr std::string_view KEPT_ASIDE_NAME = "saveData.json.bad";
    // The save that the last successful write replaced, kept for when the file is found damaged.
    static constexpr std::string_view PREVIOUS_NAME = "saveData.json.prev";
    // How many unusable saves are kept aside at most: past it the oldest goes.
    static constexpr int KEPT_ASIDE_FILES = 10;
    // A real save is a few kilobytes; a larger file is damaged, and is never read whole.
    static constexpr std::size_t MOST_SAVE_BYTES = 1024 * 1024;

    std::filesystem::path filePath;
    GameDatasScriptable* saveData = nullptr;

    void Initialize();
    void CreateSaveFile();
    void LoadGame();
    void SaveGame();
    // Writes another record in the game's place (the game as it stands, with its board folded in),
    // without waiting for the disk where the platform writes in the background: what a save after each
    // move uses. Every other write is on disk when its call returns.
    void SaveInBackground(const GameDatasScriptable& record);
    void DeleteSave();
    // How many times the game has been written this run, whoever asked for it.
    int writes() const { return writes_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    // The developer's L and S: load the file now, write it now.
    void Update() override;
    bool UpdateIsIdle() const override;
    void OnDestroy() override;

  private:
    engine::DataFolder* Folder();
    void Write();
    void Write(const GameDatasScriptable& record, bool wait);
    // The file work of a write, on the writer's thread: the previous save kept, the new one written.
    void WriteText(const std::string& text);
    // Log lines the writer's thread left, written to the log on the game's thread.
    void TakeWriterLines();
    // The file cannot be used: keeps it aside, falls back on the previous save, and writes at once.
    void RecoverFrom(const std::string& reason);
    bool LoadPrevious();
    // Gives the file a second name out of the next save's way; returns that name, empty when it could not.
    std::string KeepAside();
    void Log(std::string_view line);

    engine::ConnectionId quitAction_ = 0;
    // False once the file is found unreadable for a reason that is not its content: it is left alone.
    bool writable_ = true;
    // True while the file on disk is a good save (read cleanly or written by this run): only such a file
    // becomes the previous save.
    bool fileIsGood_ = false;
    // Set once the saved game has been read at start: no write comes before it.
    bool loaded_ = false;
    int writes_ = 0;
    std::mutex writerLinesMutex_;
    std::vector<std::string> writerLines_;
    std::atomic<bool> writerSpoke_ = false;
    // Last, so that it is gone (its last job done) before what its jobs use.
    std::unique_ptr<SaveWriter> writer_;
};

}  // namespace epochs
