// SPDX-License-Identifier: MIT
#include "game/persistence/SaveSystem.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/DataFolder.hpp"
#include "engine/GameObject.hpp"
#include "engine/World.hpp"
#include "game/model/GameDataJson.hpp"
#include "game/model/GameDatas.hpp"
#include "game/persistence/ApplicationQuitOrPause.hpp"
#include "game/persistence/SaveFileLoader.hpp"
#include "game/tutorial/LessonReplay.hpp"

namespace epochs {

namespace {
// The largest N of saveData.json.bad.N: nine digits.
constexpr int kMostKeptNumber = 999'999'999;

// The first kept file has the bare name and the later ones a number: 0 gives no suffix, 3 gives
// ".3".
std::string KeptAsideName(int n) {
    std::string name(SaveSystem::KEPT_ASIDE_NAME);
    if (n > 0) name += "." + std::to_string(n);
    return name;
}

// saveData.json.bad is 0, saveData.json.bad.N is N; anything else under that prefix is not a kept file.
std::optional<int> KeptAsideNumber(std::string_view name) {
    const std::string_view base = SaveSystem::KEPT_ASIDE_NAME;
    if (name == base) return 0;
    // The length test comes first, so reading the character after the base name stays in range; it
    // also turns away a name that ends at the dot.
    if (name.size() <= base.size() + 1 || !name.starts_with(base) || name[base.size()] != '.')
        return std::nullopt;
    const std::string_view digits = name.substr(base.size() + 1);
    // Nine digits reach 999,999,999 at most, so std::stoi cannot overflow an int.
    if (digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    return std::stoi(std::string(digits));
}
}  // namespace

// Game data assigned beforehand is kept. Without a folder filePath stays empty, and the load and
// save calls return early.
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
    // Anything at all under the name (a folder, a link) is the player's and is not replaced here.
    if (folder == nullptr || folder->Holds(FILE_NAME)) return;
    // A previous save without the save beside it (removed by hand, a folder copied in part) is the
    // player's last good game: the game goes on from it, where a fresh record written now would push it
    // out at the next write.
    if (folder->Exists(PREVIOUS_NAME)) LoadPrevious();
    Write();
}

void SaveSystem::LoadGame() {
    engine::DataFolder* folder = Folder();
    if (folder == nullptr) return;
    // A write still on its way would land over what is read now.
    if (writer_) writer_->Flush();
    std::string error;
    engine::DataFolder::ReadFailure failure = engine::DataFolder::ReadFailure::None;
    const auto text = folder->Read(FILE_NAME, &error, MOST_SAVE_BYTES, &failure);
    if (!text) {
        switch (failure) {
            case engine::DataFolder::ReadFailure::Missing:
                Write();
                return;
            case engine::DataFolder::ReadFailure::TooLarge:
                RecoverFrom(error);
                return;
            default:
                // Not the file's fault: the save may be whole, so nothing may replace it.
                writable_ = false;
                Log("SaveSystem: " + error +
                    "; the file stays as it is, and this game goes on in memory without " + "being saved");
                return;
        }
    }
    const SaveTextReport report = LoadSaveText(*text, *saveData);
    switch (report.result) {
        case SaveTextReport::Result::Loaded:
            fileIsGood_ = true;
            return;
        case SaveTextReport::Result::Unreadable:
            RecoverFrom(filePath.string() + " cannot be read as a save (" + report.notes.front() + ")");
            return;
        case SaveTextReport::Result::Mended: {
            for (const std::string& note : report.notes)
                Log("SaveSystem: " + filePath.string() + ": " + note);
            const std::string aside = KeepAside();
            if (aside.empty()) {
                writable_ = false;
                Log("SaveSystem: the file stays as it is, and this game goes on in memory without being "
                    "saved");
                return;
            }
            Log("SaveSystem: kept the file as it was aside as " + aside);
            // The mended record goes to disk now: the file must not hold what the game could not use.
            Write();
            return;
        }
    }
}

// Keeping the damaged file aside comes first, because the closing Write replaces it. That Write
// stores the previous save if it loaded, or else the game data already in memory.
void SaveSystem::RecoverFrom(const std::string& reason) {
    const std::string aside = KeepAside();
    if (aside.empty()) {
        writable_ = false;
        Log("SaveSystem: " + reason +
            "; the file stays as it is, and this game goes on in memory without being saved");
        return;
    }
    Log("SaveSystem: " + reason + "; kept it aside as " + aside);
    if (!LoadPrevious()) Log("SaveSystem: the game goes on with the game data as it was");
    Write();
}

// A previous save that had to be mended still counts as loaded. On false the game data is
// unchanged, since LoadSaveText fills the record only when the text is usable.
bool SaveSystem::LoadPrevious() {
    engine::DataFolder& folder = *Folder();
    if (!folder.Exists(PREVIOUS_NAME)) return false;
    std::string error;
    const auto text = folder.Read(PREVIOUS_NAME, &error, MOST_SAVE_BYTES);
    if (!text) {
        Log("SaveSystem: the previous save cannot be used either (" + error + ")");
        return false;
    }
    const SaveTextReport report = LoadSaveText(*text, *saveData);
    if (report.result == SaveTextReport::Result::Unreadable) {
        Log("SaveSystem: the previous save " + std::string(PREVIOUS_NAME) + " cannot be used either (" +
            report.notes.front() + ")");
        return false;
    }
    for (const std::string& note : report.notes)
        Log("SaveSystem: " + std::string(PREVIOUS_NAME) + ": " + note);
    Log("SaveSystem: loaded the previous save, " + std::string(PREVIOUS_NAME));
    return true;
}

void SaveSystem::SaveGame() {
    if (Folder() == nullptr) return;
    // Until the saved game has been read, the record is the shipped one, not the player's: written now
    // (a focus lost before the first frame, a second window), it would replace the save and, at the next
    // write, the previous save too.
    if (!loaded_) {
        Log("SaveSystem: the saved game has not been read yet; nothing is written");
        return;
    }
    Write(*saveData, true);
}

void SaveSystem::SaveInBackground(const GameDatasScriptable& record) {
    if (Folder() == nullptr || !loaded_) return;
    Write(record, false);
}

void SaveSystem::DeleteSave() {
    if (writer_) writer_->Flush();
    engine::DataFolder* folder = Folder();
    std::string error;
    if (folder != nullptr && !folder->Delete(FILE_NAME, &error)) Log("SaveSystem: " + error);
}

void SaveSystem::Awake() {
    instance = this;
    Initialize();
}

void SaveSystem::OnEnable() {
    // The action captures this object, so OnDisable has to remove it before the object goes away.
    quitAction_ = ApplicationQuitOrPause::Add([this] { SaveGame(); });
}

void SaveSystem::OnDisable() {
    ApplicationQuitOrPause::Remove(quitAction_);
    quitAction_ = 0;
}

void SaveSystem::Start() {
    if (engine::DataFolder* folder = Folder()) {
        // Only one game runs on a folder (the app holds its lock), so a temporary file here is a killed
        // run's and nobody's write in progress.
        if (const int removed = folder->RemoveLeftovers(FILE_NAME); removed > 0)
            Log("SaveSystem: removed " + std::to_string(removed) +
                " unfinished temporary file(s) of a run that ended early");
    }
    CreateSaveFile();
    LoadGame();
    loaded_ = true;
    world().DontDestroyOnLoad(gameObject());
}

bool SaveSystem::UpdateIsIdle() const {
    const engine::Input& input = world().input();
    return !input.KeyDown("L") && !input.KeyDown("S") && !writerSpoke_;
}

void SaveSystem::Update() {
    TakeWriterLines();
    const engine::Input& input = world().input();
    if (input.KeyDown("L")) {
        LoadGame();
        GameLoadedAction.Raise();
    }
    if (input.KeyDown("S")) SaveGame();
}

void SaveSystem::OnDestroy() {
    if (writer_) writer_->Flush();
    TakeWriterLines();
    if (instance == this) instance = nullptr;
}

engine::DataFolder* SaveSystem::Folder() {
    return world().services().dataFolder;
}

void SaveSystem::Write() {
    Write(*saveData, true);
}

void SaveSystem::Write(const GameDatasScriptable& record, bool wait) {
    // A replayed lesson is no game of the player's: the save on disk stays the game put aside.
    if (!writable_ || LessonReplay::Active()) return;
    ++writes_;
    if (!writer_) writer_ = std::make_unique<SaveWriter>(world().services().writesInBackground);
    writer_->Post([this, text = WriteGameData(record)] { WriteText(text); });
    if (!wait) return;
    writer_->Flush();
    TakeWriterLines();
}

void SaveSystem::WriteText(const std::string& text) {
    engine::DataFolder& folder = *Folder();
    std::string error;
    std::vector<std::string> lines;
    // The good save about to be replaced stays on as the previous one, for the day this one is damaged.
    if (fileIsGood_ && !folder.KeepAs(FILE_NAME, PREVIOUS_NAME, &error))
        lines.push_back("SaveSystem: cannot keep the previous save (" + error + ")");
    if (folder.Write(FILE_NAME, text, &error)) {
        fileIsGood_ = true;
    } else {
        lines.push_back("SaveSystem: cannot save the game (" + error + "); the game goes on in memory");
    }
    if (lines.empty()) return;
    const std::lock_guard lock(writerLinesMutex_);
    for (std::string& line : lines) writerLines_.push_back(std::move(line));
    writerSpoke_ = true;
}

void SaveSystem::TakeWriterLines() {
    if (!writerSpoke_) return;
    std::vector<std::string> lines;
    {
        const std::lock_guard lock(writerLinesMutex_);
        lines.swap(writerLines_);
        writerSpoke_ = false;
    }
    for (const std::string& line : lines) Log(line);
}

std::string SaveSystem::KeepAside() {
    engine::DataFolder& folder = *Folder();
    std::vector<int> kept;
    for (const std::string& name : folder.NamesStartingWith(KEPT_ASIDE_NAME)) {
        if (const auto n = KeptAsideNumber(name)) kept.push_back(*n);
    }
    std::sort(kept.begin(), kept.end());
    std::string error;
    // The newest are what a player would look for; the oldest make room.
    std::size_t oldest = 0;
    for (; oldest + KEPT_ASIDE_FILES <= kept.size(); ++oldest) {
        if (!folder.Delete(KeptAsideName(kept[oldest]), &error)) Log("SaveSystem: " + error);
    }
    kept.erase(kept.begin(), kept.begin() + static_cast<std::ptrdiff_t>(oldest));
    int next = kept.empty() ? 0 : kept.back() + 1;
    // Past the last number a name may carry, the kept files are numbered again from 0 in their order,
    // so that the next one is still the newest and never lands on an older one's name.
    if (next > kMostKeptNumber) {
        next = 0;
        for (const int n : kept) {
            if (n != next && !folder.Rename(KeptAsideName(n), KeptAsideName(next), &error)) {
                Log("SaveSystem: " + error);
                return {};
            }
            ++next;
        }
    }
    const std::string name = KeptAsideName(next);
    if (folder.KeepAs(FILE_NAME, name, &error)) return name;
    Log("SaveSystem: cannot keep the file aside (" + error + ")");
    return {};
}

void SaveSystem::Log(std::string_view line) {
    world().LogLine(line);
}

}  // namespace epochs
