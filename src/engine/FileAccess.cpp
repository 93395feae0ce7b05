// SPDX-License-Identifier: MIT
#include "engine/FileAccess.hpp"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

// Opens files by path, checks what they turned out to be, and reads, maps or writes them, handing
// failures back as text. OpenRegularFile is the gate for ReadRegularFile, MappedFile::Open and
// AppendingFile::Open: it opens without waiting, judges the open descriptor and then restores
// blocking mode. WriteNamedFile goes round that gate because it also accepts FIFOs and devices.
// WriteAll does the writing for both kinds of writer and leaves its reason in errno, so a caller
// that reports it must do so before another call overwrites it.
void SetError(std::string* error, std::string_view what, const std::filesystem::path& path,
              std::string_view why) {
    if (error != nullptr)
        *error = "cannot " + std::string(what) + " " + path.string() + ": " + std::string(why);
}

// The result is set into "it is ..., not a regular file", hence the article in each.
std::string_view KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "something other than a file";
}

// Back to blocking reads and writes: only the open had to be kept from waiting.
bool ClearNonBlocking(int fd) {
    const int flags = ::fcntl(fd, F_GETFL);
    // F_SETFL replaces the flags as a set, so the current ones are read first and only one bit is
    // cleared: an appending file keeps its O_APPEND.
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
}

}  // namespace

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    // Without this test, moving a handle onto itself would close its own descriptor.
    if (this != &other) {
        Close();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

bool FileHandle::Close() {
    // An empty handle counts as closed, so the destructor may run after an explicit Close, a
    // Release or a move.
    if (fd_ < 0) return true;
    const bool closed = ::close(fd_) == 0;
    // Forgotten even when the close failed: the number may soon belong to another file, which a
    // second close would hit.
    fd_ = -1;
    return closed;
}

FileHandle OpenRegularFile(const std::filesystem::path& path, int flags, std::string_view what,
                           std::string* error, ReadFailure* failure, unsigned mode) {
    const auto fail = [&](ReadFailure why, std::string_view reason) {
        if (failure != nullptr) *failure = why;
        SetError(error, what, path, reason);
        return FileHandle();
    };
    // Reset first, so that a variable the caller uses again does not keep an older failure.
    if (failure != nullptr) *failure = ReadFailure::None;
    // O_NONBLOCK: opening a FIFO waits for a writer, and some devices wait too.
    FileHandle file(::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, static_cast<mode_t>(mode)));
    if (!file) {
        // Saved at once, since the stat below may change errno and the final message needs the
        // open's own reason.
        const int code = errno;
        // Opened for writing, a FIFO without a reader (ENXIO) or a folder (EISDIR) fails before it can
        // be looked at: say what it is all the same.
        struct stat named {};
        if (::stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
            return fail(ReadFailure::NotRegular,
                        "it is " + std::string(KindOf(named.st_mode)) + ", not a regular file");
        // A path through a regular file holds nothing either.
        const bool missing = code == ENOENT || code == ENOTDIR;
        return fail(missing ? ReadFailure::Missing : ReadFailure::Failed, std::strerror(code));
    }
    struct stat info {};
    // Asks the descriptor, not the path: the name could have been given to something else since
    // the open.
    if (::fstat(file.fd(), &info) != 0) return fail(ReadFailure::Failed, std::strerror(errno));
    if (!S_ISREG(info.st_mode))
        return fail(ReadFailure::NotRegular,
                    "it is " + std::string(KindOf(info.st_mode)) + ", not a regular file");
    if (!ClearNonBlocking(file.fd())) return fail(ReadFailure::Failed, std::strerror(errno));
    return file;
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string* error, ReadFailure* failure) {
    const auto tooLarge = [&](const std::string& size) -> std::optional<std::string> {
        if (failure != nullptr) *failure = ReadFailure::TooLarge;
        SetError(error, "read", path,
                 "it holds " + size + " bytes, more than the " + std::to_string(maxBytes) + " it may");
        return std::nullopt;
    };
    const FileHandle file = OpenRegularFile(path, O_RDONLY, "read", error, failure);
    if (!file) return std::nullopt;
    struct stat info {};
    std::size_t expected = 0;
    // The size is only a first guess for the buffer. If it cannot be had, `expected` stays 0 and
    // the loop still keeps to the limit.
    if (::fstat(file.fd(), &info) == 0) {
        if (static_cast<std::uintmax_t>(info.st_size) > maxBytes)
            return tooLarge(std::to_string(info.st_size));
        expected = static_cast<std::size_t>(info.st_size);
    }
    // Read straight into the text at the size the file has: the fonts read at launch are most of a
    // megabyte each, and growing the text chunk by chunk copied them several times over.
    constexpr std::size_t kChunk = 64 * 1024;
    std::string text;
    std::size_t filled = 0;
    for (;;) {
        // One byte past the limit tells a file that grew since it was measured from one that did not.
        const std::size_t wanted = std::min(std::max(expected, filled + kChunk - 1), maxBytes) + 1;
        if (text.size() < wanted) text.resize(wanted);
        const ssize_t n = ::read(file.fd(), text.data() + filled, text.size() - filled);
        if (n == 0) break;
        if (n < 0) {
            // A signal came before any byte was read; nothing is lost by asking again.
            if (errno == EINTR) continue;
            if (failure != nullptr) *failure = ReadFailure::Failed;
            SetError(error, "read", path, std::strerror(errno));
            return std::nullopt;
        }
        filled += static_cast<std::size_t>(n);
        if (filled > maxBytes) return tooLarge("more than " + std::to_string(maxBytes));
    }
    // Cuts off the unused tail of the buffer, which was sized before the real length was known.
    text.resize(filled);
    return text;
}

// The source is emptied, or both destructors would unmap the same bytes.
MappedFile::MappedFile(MappedFile&& other) noexcept : bytes_(other.bytes_), size_(other.size_) {
    other.bytes_ = nullptr;
    other.size_ = 0;
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept {
    if (this != &other) {
        if (bytes_ != nullptr) ::munmap(bytes_, size_);
        bytes_ = other.bytes_;
        size_ = other.size_;
        other.bytes_ = nullptr;
        other.size_ = 0;
    }
    return *this;
}

MappedFile::~MappedFile() {
    if (bytes_ != nullptr) ::munmap(bytes_, size_);
}

// An empty file and a failure both return an empty MappedFile; for the empty file `failure` stays
// None and `error` is untouched.
MappedFile MappedFile::Open(const std::filesystem::path& path, std::size_t maxBytes, std::string* error,
                            ReadFailure* failure) {
    MappedFile mapped;
    const FileHandle file = OpenRegularFile(path, O_RDONLY, "read", error, failure);
    if (!file) return mapped;
    struct stat info {};
    if (::fstat(file.fd(), &info) != 0) {
        if (failure != nullptr) *failure = ReadFailure::Failed;
        SetError(error, "read", path, std::strerror(errno));
        return mapped;
    }
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        if (failure != nullptr) *failure = ReadFailure::TooLarge;
        SetError(error, "read", path,
                 "it holds " + std::to_string(info.st_size) + " bytes, more than the " +
                     std::to_string(maxBytes) + " it may");
        return mapped;
    }
    // An empty file cannot be mapped, and holds nothing to read.
    if (info.st_size == 0) return mapped;
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    // The mapping outlives the descriptor, which `file` closes on return.
    void* bytes = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.fd(), 0);
    // mmap signals failure with MAP_FAILED, not null, so the address is stored only after this
    // test; otherwise the destructor would try to unmap it.
    if (bytes == MAP_FAILED) {
        if (failure != nullptr) *failure = ReadFailure::Failed;
        SetError(error, "read", path, std::strerror(errno));
        return mapped;
    }
    mapped.bytes_ = bytes;
    mapped.size_ = size;
    return mapped;
}

// A write may take only part of the text: if 4 of 10 bytes go through, the next pass offers the 6
// that start at offset 4. Empty text succeeds without a call.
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

bool AppendingFile::Open(const std::filesystem::path& path, std::string_view what, std::string* error) {
    // Assigning the new handle closes a file opened earlier through this object, even when the new
    // open fails.
    file_ = OpenRegularFile(path, O_WRONLY | O_APPEND | O_CREAT, what, error);
    if (!file_) return false;
    struct stat info {};
    // A file just made gives 0, and so does one whose size cannot be read.
    sizeAtOpen_ = ::fstat(file_.fd(), &info) == 0 ? static_cast<std::uintmax_t>(info.st_size) : 0;
    return true;
}

// False when no file is open. After a failed write, the first part of `text` may already be in the
// file.
bool AppendingFile::Append(std::string_view text) {
    return file_ && WriteAll(file_.fd(), text);
}

bool WriteNamedFile(const std::filesystem::path& path, std::string_view text, std::string* error) {
    // The kind is not checked afterwards, which lets a FIFO or a device through; a folder already
    // fails here, as it cannot be opened for writing.
    FileHandle file(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0644));
    if (!file) {
        // ENXIO: a FIFO with no reader, which a blocking open would wait on for ever.
        SetError(error, "write", path, errno == ENXIO ? "nothing reads from it" : std::strerror(errno));
        return false;
    }
    if (!ClearNonBlocking(file.fd()) || !WriteAll(file.fd(), text)) {
        SetError(error, "write", path, std::strerror(errno));
        return false;
    }
    // Closed by hand because the destructor would drop the result, and with it a late write error.
    if (!file.Close()) {
        SetError(error, "write", path, std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace engine
