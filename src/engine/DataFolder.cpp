#include "engine/DataFolder.hpp"

#include <fcntl.h>
#include <unistd.h>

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
}  // namespace

bool DataFolder::Exists(std::string_view fileName) const {
    std::error_code ec;
    return std::filesystem::is_regular_file(PathOf(fileName), ec);
}

std::optional<std::string> DataFolder::Read(std::string_view fileName, std::string* error) const {
    const auto path = PathOf(fileName);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        SetError(error, path, "cannot read", errno);
        return std::nullopt;
    }
    std::string text;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            // A folder opens like a file and fails here; it must not read as an empty file.
            SetError(error, path, "cannot read", errno);
            ::close(fd);
            return std::nullopt;
        }
        text.append(buffer, static_cast<std::size_t>(n));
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
    auto temporary = path;
    temporary += ".tmp";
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

}  // namespace engine
