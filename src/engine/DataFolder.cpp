#include "engine/DataFolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {
void SetError(std::string* error, const std::filesystem::path& path, std::string_view what, int code) {
    if (error != nullptr) *error = std::string(what) + " " + path.string() + ": " + std::strerror(code);
}

bool WriteAll(int fd, std::string_view text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}

constexpr std::string_view kTemporaryExtension = ".tmp";

// saveData.json.4242-7.tmp: the process and a count make the name this write's alone, and the
// extension marks it for the clean-up after a killed run.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> count{0};
    auto temporary = path;
    temporary +=
        "." + std::to_string(::getpid()) + "-" + std::to_string(count++) + std::string(kTemporaryExtension);
    return temporary;
}
}  // namespace

bool DataFolder::Exists(std::string_view fileName) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

bool DataFolder::Holds(std::string_view fileName) const {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(PathOf(fileName), ec));
}

std::vector<std::string> DataFolder::NamesStartingWith(std::string_view prefix) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(root_, ec)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix)) names.push_back(std::move(name));
    }
    return names;
}

std::optional<std::string> DataFolder::Read(std::string_view fileName, std::string* error,
                                            std::size_t maxBytes, ReadFailure* failure) const {
    const auto path = PathOf(fileName);
    const auto fail = [&](ReadFailure why, int code) -> std::optional<std::string> {
        if (failure != nullptr) *failure = why;
        SetError(error, path, "cannot read", code);
        return std::nullopt;
    };
    if (failure != nullptr) *failure = ReadFailure::None;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // A path through a regular file holds nothing either; there is nothing there to protect.
    if (fd < 0)
        return fail(errno == ENOENT || errno == ENOTDIR ? ReadFailure::Missing : ReadFailure::Failed, errno);
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        ::close(fd);
        if (failure != nullptr) *failure = ReadFailure::TooLarge;
        if (error != nullptr)
            *error = "cannot read " + path.string() + ": it holds " + std::to_string(info.st_size) +
                     " bytes, more than the " + std::to_string(maxBytes) + " it may";
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        // One byte past the limit tells a file that grew since it was measured from one that did not.
        const std::size_t room =
            maxBytes - text.size() < sizeof buffer ? maxBytes - text.size() + 1 : sizeof buffer;
        const ssize_t n = ::read(fd, buffer, room);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // A folder opens like a file and fails here; it must not read as an empty file.
            const int code = errno;
            ::close(fd);
            return fail(ReadFailure::Failed, code);
        }
        text.append(buffer, static_cast<std::size_t>(n));
        if (text.size() > maxBytes) {
            ::close(fd);
            if (failure != nullptr) *failure = ReadFailure::TooLarge;
            if (error != nullptr)
                *error = "cannot read " + path.string() + ": it holds more than the " +
                         std::to_string(maxBytes) + " bytes it may";
            return std::nullopt;
        }
    }
    ::close(fd);
    return text;
}

bool DataFolder::Write(std::string_view fileName, std::string_view text, std::string* error) const {
    const auto path = PathOf(fileName);
    const auto folder = path.parent_path();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        SetError(error, path, "cannot write", ec.value());
        return false;
    }
    // Failures name the file the caller asked for, not the temporary one, which means nothing to them.
    const auto temporary = TemporaryFor(path);
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, path, "cannot write", errno);
        return false;
    }
    const bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
    const int writeErrno = errno;
    if (::close(fd) != 0 || !ok) {
        SetError(error, path, "cannot write", ok ? errno : writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        SetError(error, path, "cannot replace", errno);
        ::unlink(temporary.c_str());
        return false;
    }
    // The rename itself must reach the disk too, or a power cut could bring back the old file.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool DataFolder::Delete(std::string_view fileName, std::string* error) const {
    const auto path = PathOf(fileName);
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        SetError(error, path, "cannot delete", errno);
        return false;
    }
    return true;
}

bool DataFolder::Rename(std::string_view from, std::string_view to, std::string* error) const {
    const auto source = PathOf(from);
    if (::rename(source.c_str(), PathOf(to).c_str()) != 0) {
        SetError(error, source, "cannot rename", errno);
        return false;
    }
    return true;
}

bool DataFolder::KeepAs(std::string_view fileName, std::string_view copyName, std::string* error) const {
    const auto source = PathOf(fileName);
    const auto copy = PathOf(copyName);
    // The copy is made under a temporary name and renamed over the old one: there is never a moment
    // without the copy, and the original keeps its name throughout.
    const auto temporary = TemporaryFor(copy);
    if (::link(source.c_str(), temporary.c_str()) != 0) {
        const int code = errno;
        // A folder that cannot hold two names for one file (EPERM, EXDEV, ...) gets a real copy.
        std::error_code ec;
        if (code == ENOENT || !std::filesystem::copy_file(source, temporary, ec)) {
            SetError(error, source, "cannot keep aside", code == ENOENT || !ec ? code : ec.value());
            ::unlink(temporary.c_str());
            return false;
        }
    }
    if (::rename(temporary.c_str(), copy.c_str()) != 0) {
        SetError(error, source, "cannot keep aside", errno);
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

int DataFolder::RemoveLeftovers(std::string_view fileName) const {
    int removed = 0;
    const std::string prefix = std::string(fileName) + ".";
    for (const std::string& name : NamesStartingWith(prefix)) {
        std::error_code ec;
        if (!name.ends_with(kTemporaryExtension) ||
            !std::filesystem::is_regular_file(std::filesystem::symlink_status(PathOf(name), ec))) {
            continue;
        }
        if (::unlink(PathOf(name).c_str()) == 0) ++removed;
    }
    return removed;
}

std::optional<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder, std::string* error) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto path = folder / kFileName;
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetError(error, path, "cannot lock", errno);
        return std::nullopt;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        ::close(fd);
        if (error != nullptr) {
            *error = code == EWOULDBLOCK
                         ? "the data folder " + folder.string() + " is in use by another running game"
                         : "cannot lock " + path.string() + ": " + std::strerror(code);
        }
        return std::nullopt;
    }
    return FolderLock(fd);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
