// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/DataFolder.hpp"

namespace epochs::app {

// A private folder that lives for one run, so a run of a tool never touches the player's data. It
// is made in $TMPDIR (/tmp when that is unset or empty) and locked for as long as the run lasts, so
// that the folders of runs that were killed can be told from those of runs still going, and removed.
class TemporaryFolder {
  public:
    static constexpr std::string_view kPrefix = "epochs-run-";

    // A fresh folder, after the folders that killed runs of this user left in the same place have
    // been removed (the first time a process makes one); empty, with the reason in `error`, when none
    // can be made.
    static std::optional<TemporaryFolder> Make(std::string& error);

    TemporaryFolder(TemporaryFolder&& other) noexcept;
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }

  private:
    TemporaryFolder(std::filesystem::path path, engine::FolderLock lock)
        : path_(std::move(path)), lock_(std::move(lock)) {}

    std::filesystem::path path_;
    std::optional<engine::FolderLock> lock_;
};

// Where the temporary folders go: $TMPDIR, or /tmp when it is unset or empty; empty, with the reason,
// when $TMPDIR names no folder.
std::optional<std::filesystem::path> TemporaryParent(std::string& error);

// Removes the folders named like ours in `parent` that this user owns, that no running game holds and
// that have not changed for a minute (a folder being made is not yet locked); returns how many.
int RemoveStaleRunFolders(const std::filesystem::path& parent);

}  // namespace epochs::app
