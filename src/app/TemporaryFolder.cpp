// SPDX-License-Identifier: MIT
#include "app/TemporaryFolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "engine/FileAccess.hpp"

namespace epochs::app {

namespace {

// Long enough for any run to have taken its lock after making its folder.
constexpr std::time_t kSettledSeconds = 60;

bool IsStale(const std::filesystem::path& folder) {
    struct stat info {};
    if (::lstat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid() ||
        std::time(nullptr) - info.st_mtime < kSettledSeconds) {
        return false;
    }
    const auto lock = folder / engine::FolderLock::kFileName;
    const int fd = ::open(lock.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    // A folder without a lock was made by a version that took none, or is someone else's.
    if (fd < 0) return false;
    struct stat lockInfo {};
    const bool free =
        ::fstat(fd, &lockInfo) == 0 && S_ISREG(lockInfo.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return free;
}

}  // namespace

std::optional<std::filesystem::path> TemporaryParent(std::string& error) {
    const char* variable = std::getenv("TMPDIR");
    const std::filesystem::path parent = variable != nullptr && *variable != '\0' ? variable : "/tmp";
    std::error_code ec;
    if (std::filesystem::is_directory(parent, ec)) return parent;
    const std::string why = ec ? ec.message() : std::string("it is not a folder");
    error = "cannot make a temporary data folder in " + parent.string() + " (" +
            (variable != nullptr && *variable != '\0' ? "TMPDIR" : "the system's") + "): " + why;
    return std::nullopt;
}

int RemoveStaleRunFolders(const std::filesystem::path& parent) {
    int removed = 0;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(parent, ec)) {
        if (!entry.path().filename().string().starts_with(TemporaryFolder::kPrefix) || !IsStale(entry.path()))
            continue;
        std::error_code removing;
        if (std::filesystem::remove_all(entry.path(), removing) > 0 && !removing) ++removed;
    }
    return removed;
}

std::optional<TemporaryFolder> TemporaryFolder::Make(std::string& error) {
    const auto parent = TemporaryParent(error);
    if (!parent) return std::nullopt;
    // Once a process for each place: a bot run makes a folder for every game.
    static std::filesystem::path swept;
    if (swept != *parent) RemoveStaleRunFolders(*parent);
    swept = *parent;
    std::string pattern = (*parent / (std::string(kPrefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error = "cannot make a temporary data folder in " + parent->string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    std::string lockError;
    auto lock = engine::FolderLock::Acquire(pattern, &lockError);
    if (!lock) {
        std::error_code ec;
        std::filesystem::remove_all(pattern, ec);
        error = "cannot make a temporary data folder: " + lockError;
        return std::nullopt;
    }
    return TemporaryFolder(pattern, std::move(*lock));
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept
    : path_(std::move(other.path_)), lock_(std::move(other.lock_)) {
    other.path_.clear();
    other.lock_.reset();
}

TemporaryFolder::~TemporaryFolder() {
    // Removed while still locked, so that no sweep of another run takes it for a killed run's.
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace epochs::app
