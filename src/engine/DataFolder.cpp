// SPDX-License-Identifier: MIT
#include "engine/DataFolder.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
void SetError(std::string* error, const std::filesystem::path& path, std::string_view what, int code) {
    if (error != nullptr) *error = std::string(what) + " " + path.string() + ": " + std::strerror(code);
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

bool AllDigits(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Where a write of `path` lands: the path itself, or the file that the links under it lead to.
std::optional<std::filesystem::path> WriteTarget(const std::filesystem::path& path, int& code) {
    // As many links as the system itself follows before it gives up with ELOOP.
    constexpr int kMostLinks = 40;
    std::filesystem::path target = path;
    for (int hops = 0; hops < kMostLinks; ++hops) {
        std::error_code ec;
        const auto status = std::filesystem::symlink_status(target, ec);
        if (!std::filesystem::is_symlink(status)) return target;
        const auto next = std::filesystem::read_symlink(target, ec);
        if (ec) {
            code = ec.value();
            return std::nullopt;
        }
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    code = ELOOP;
    return std::nullopt;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The bytes of `source` into a new file `copy` that nothing held; false with errno set.
bool CopyInto(const std::filesystem::path& source, const std::filesystem::path& copy, bool sync) {
    const FileHandle in = OpenRegularFile(source, O_RDONLY, "read");
    if (!in) {
        errno = errno == 0 ? EINVAL : errno;
        return false;
    }
    FileHandle out(::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!out) return false;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(in.fd(), buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (!WriteAll(out.fd(), std::string_view(buffer, static_cast<std::size_t>(n)))) return false;
    }
    return (!sync || ::fsync(out.fd()) == 0) && out.Close();
}

// A second name for the file `source` leads to, made at `copy`, which must be free.
bool LinkOrCopy(const std::filesystem::path& source, const std::filesystem::path& copy, bool sync,
                int& code) {
    if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, copy.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
    code = errno;
    // A folder that cannot hold two names for one file (EPERM, EXDEV, ...) gets a real copy.
    if (code == ENOENT || code == EEXIST) return false;
    if (CopyInto(source, copy, sync)) return true;
    code = errno;
    if (code != EEXIST) ::unlink(copy.c_str());
    return false;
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
    return ReadRegularFile(PathOf(fileName), maxBytes, error, failure);
}

bool DataFolder::Write(std::string_view fileName, std::string_view text, std::string* error) const {
    const auto path = PathOf(fileName);
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    if (ec) {
        SetError(error, path, "cannot write", ec.value());
        return false;
    }
    int code = 0;
    const auto target = WriteTarget(path, code);
    if (!target) {
        SetError(error, path, "cannot write", code);
        return false;
    }
    // Failures name the file the caller asked for, not the temporary one, which means nothing to them.
    const auto temporary = TemporaryFor(*target);
    FileHandle file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!file) {
        SetError(error, path, "cannot write", errno);
        return false;
    }
    const bool written = WriteAll(file.fd(), text) && (!synced() || ::fsync(file.fd()) == 0);
    const int writeErrno = errno;
    if (!file.Close() || !written) {
        SetError(error, path, "cannot write", written ? errno : writeErrno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (::rename(temporary.c_str(), target->c_str()) != 0) {
        SetError(error, path, "cannot replace", errno);
        ::unlink(temporary.c_str());
        return false;
    }
    if (!synced()) return true;
    // The rename itself must reach the disk too, or a power cut could bring back the old file.
    const int dir = ::open(target->parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
    // Already two names of one file (a run killed between keeping the copy and replacing the file, or
    // a write that failed after it): the copy is kept, and a rename onto it would do nothing at all.
    if (SameFile(source, copy)) return true;
    // The copy is made under a temporary name and renamed over the old one: there is never a moment
    // without the copy, and the original keeps its name throughout.
    const auto temporary = TemporaryFor(copy);
    int code = 0;
    if (!LinkOrCopy(source, temporary, synced(), code)) {
        SetError(error, source, "cannot keep aside", code);
        return false;
    }
    const bool renamed = ::rename(temporary.c_str(), copy.c_str()) == 0;
    code = errno;
    // A rename between two names of one file leaves both; the temporary one is this call's alone.
    ::unlink(temporary.c_str());
    if (!renamed) {
        SetError(error, source, "cannot keep aside", code);
        return false;
    }
    return true;
}

bool DataFolder::KeepAsNew(std::string_view fileName, std::string_view copyName, std::string* error,
                           bool* taken) const {
    const auto source = PathOf(fileName);
    int code = 0;
    const bool kept = LinkOrCopy(source, PathOf(copyName), synced(), code);
    if (taken != nullptr) *taken = !kept && code == EEXIST;
    if (!kept) SetError(error, source, "cannot keep aside", code);
    return kept;
}

bool DataFolder::IsLeftoverName(std::string_view name, std::string_view fileName) {
    if (!name.starts_with(fileName) || !name.ends_with(kTemporaryExtension)) return false;
    std::string_view rest = name.substr(fileName.size());
    rest.remove_suffix(kTemporaryExtension.size());
    // The fixed name that the first versions of the game wrote through.
    if (rest.empty()) return true;
    // ".PID-COUNT", after the name of the file or of one of its copies (".prev", ".bad.3").
    const std::size_t dot = rest.rfind('.');
    const std::string_view unique = rest.substr(dot + 1);
    const std::size_t dash = unique.find('-');
    if (dot == std::string_view::npos || dash == std::string_view::npos ||
        !AllDigits(unique.substr(0, dash)) || !AllDigits(unique.substr(dash + 1))) {
        return false;
    }
    // The copies the game keeps: the previous one and the numbered ones kept aside.
    const std::string_view copy = rest.substr(0, dot);
    if (copy.empty() || copy == ".prev" || copy == ".bad") return true;
    return copy.starts_with(".bad.") && AllDigits(copy.substr(5));
}

int DataFolder::RemoveLeftovers(std::string_view fileName) const {
    int removed = 0;
    for (const std::string& name : NamesStartingWith(fileName)) {
        std::error_code ec;
        if (!IsLeftoverName(name, fileName) ||
            !std::filesystem::is_regular_file(std::filesystem::symlink_status(PathOf(name), ec))) {
            continue;
        }
        if (::unlink(PathOf(name).c_str()) == 0) ++removed;
    }
    return removed;
}

std::string DataFolder::WriteProblem() const {
    std::error_code ec;
    std::filesystem::create_directories(root_, ec);
    if (ec) return "cannot make the folder " + root_.string() + ": " + ec.message();
    std::string probe = (root_ / ".epochs-write-test-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return "cannot write in the folder " + root_.string() + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

std::optional<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder, std::string* error,
                                              bool* heldElsewhere) {
    if (heldElsewhere != nullptr) *heldElsewhere = false;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto path = folder / kFileName;
    FileHandle file = OpenRegularFile(path, O_RDWR | O_CREAT, "lock", error);
    if (!file) return std::nullopt;
    if (::flock(file.fd(), LOCK_EX | LOCK_NB) != 0) {
        const int code = errno;
        if (heldElsewhere != nullptr) *heldElsewhere = code == EWOULDBLOCK;
        if (error != nullptr) {
            *error = code == EWOULDBLOCK
                         ? "the data folder " + folder.string() + " is in use by another running game"
                         : "cannot lock " + path.string() + ": " + std::strerror(code);
        }
        return std::nullopt;
    }
    return FolderLock(file.Release());
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace engine
