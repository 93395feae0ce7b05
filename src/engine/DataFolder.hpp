// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/FileAccess.hpp"

namespace engine {

// The app's persistent data folder: whole-file read, write and delete. Every failure comes back with a
// message that names the file and the reason; nothing here throws.
class DataFolder {
  public:
    // Whether a write waits until its file (and the rename that puts it in place) is on the disk. A
    // player's folder does, so that a power cut never brings back an older save; a folder that is
    // thrown away when its run ends (the bot's) need not, and then costs no wait on the disk.
    enum class Durability { Synced, Unsynced };

    explicit DataFolder(std::filesystem::path root, Durability durability = Durability::Synced)
        : root_(std::move(root)), durability_(durability) {}

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path PathOf(std::string_view fileName) const { return root_ / fileName; }

    using ReadFailure = engine::ReadFailure;

    bool Exists(std::string_view fileName) const;
    // Whether anything at all has this name: a file, a folder, a link (even a broken one).
    bool Holds(std::string_view fileName) const;
    // The names in the folder that start with `prefix`, in no particular order.
    std::vector<std::string> NamesStartingWith(std::string_view prefix) const;
    // The whole file, when it is a regular file of at most maxBytes (see ReadRegularFile): a FIFO or a
    // device under the name is refused without waiting, and a huge file costs neither memory nor time.
    std::optional<std::string> Read(std::string_view fileName, std::string* error = nullptr,
                                    std::size_t maxBytes = std::numeric_limits<std::size_t>::max(),
                                    ReadFailure* failure = nullptr) const;
    // Replaces the file as a whole: the text goes to a temporary file in the same folder (a name no
    // other writer uses), reaches the disk, and is then renamed over the old file, so no reader ever
    // sees a torn file. Missing folders on the way to the file are made. A link under the name is
    // written through: the file it leads to is replaced, and the link stays as the player made it.
    bool Write(std::string_view fileName, std::string_view text, std::string* error = nullptr) const;
    bool Delete(std::string_view fileName, std::string* error = nullptr) const;
    bool Rename(std::string_view from, std::string_view to, std::string* error = nullptr) const;
    // Gives the file (through a link, the file it leads to) a second name, over any old one, while it
    // keeps the first: a copy kept aside without a moment in which the first name is missing. Falls
    // back to copying the bytes where the folder cannot hold two names for one file.
    bool KeepAs(std::string_view fileName, std::string_view copyName, std::string* error = nullptr) const;
    // The same under a name that nothing holds yet: an existing file of that name is never replaced,
    // and `taken` then says so.
    bool KeepAsNew(std::string_view fileName, std::string_view copyName, std::string* error = nullptr,
                   bool* taken = nullptr) const;
    // Removes the temporary files that writes of this file and of its copies (fileName.SOMETHING) left
    // behind when a run was killed; returns how many. Only the names these writes make are touched, so
    // a player's own "save.json.mine.tmp" stays. Only for the one instance that holds the folder (see
    // FolderLock).
    int RemoveLeftovers(std::string_view fileName) const;
    // Whether `name` is one of the temporary names the writes of `fileName` and its copies make.
    static bool IsLeftoverName(std::string_view name, std::string_view fileName);
    // Why the folder cannot hold the game's files, or empty when it can. It is made when missing, and a
    // file is made in it and removed again: the one test that answers for permissions, read-only file
    // systems and full disks alike.
    std::string WriteProblem() const;

  private:
    bool synced() const { return durability_ == Durability::Synced; }

    std::filesystem::path root_;
    Durability durability_;
};

// An advisory lock on a data folder, held for as long as this lives: one running game per folder, so
// two never write the same files. The lock file stays behind; the lock goes with the process.
class FolderLock {
  public:
    static constexpr std::string_view kFileName = "epochs.lock";

    // Empty when another process holds the folder or the lock cannot be taken, with the reason;
    // `heldElsewhere` tells the first from the second (a folder that cannot be made or written).
    static std::optional<FolderLock> Acquire(const std::filesystem::path& folder, std::string* error,
                                             bool* heldElsewhere = nullptr);

    FolderLock(FolderLock&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FolderLock& operator=(FolderLock&&) = delete;
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

  private:
    explicit FolderLock(int fd) : fd_(fd) {}
    int fd_;
};

}  // namespace engine
