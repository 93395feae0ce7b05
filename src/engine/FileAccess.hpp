// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Opening the files the game keeps beside its save, its logs and its caches, and the files a person
// names on the command line. Any of these names may hold something else by the time it is opened (a
// FIFO, a device, a folder, a link to one): no open here ever waits, a file the game reads must be a
// regular file, and every read is bounded before a byte is read. Nothing here throws.

// Why a file gave no text: a caller treats a missing file as a first run and a file too large to be
// what it expects as damaged, but leaves alone one it could not read for any other reason.
enum class ReadFailure { None, Missing, NotRegular, TooLarge, Failed };

// An open file descriptor, closed when this goes.
class FileHandle {
  public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    FileHandle(FileHandle&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    ~FileHandle() { Close(); }

    int fd() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Hands the descriptor over to the caller, who closes it.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // The close's own result: a write that only fails when the data leaves the cache fails here.
    bool Close();

  private:
    int fd_ = -1;
};

// Opens `path` (through links) with `flags` (O_RDONLY, O_RDWR, O_WRONLY | O_APPEND, with O_CREAT
// and `mode` if wanted) when it is a regular file. The open itself never waits; a name that holds
// anything else is refused, with the reason in `error` ("cannot OPEN_WHAT PATH: ...").
FileHandle OpenRegularFile(const std::filesystem::path& path, int flags, std::string_view what,
                           std::string* error = nullptr, ReadFailure* failure = nullptr,
                           unsigned mode = 0644);

// The whole file, when it is a regular file of at most maxBytes: the size is checked before anything
// is read, and no more than that is ever read, so a huge or endless file costs neither memory nor time.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::size_t maxBytes,
                                           std::string* error = nullptr, ReadFailure* failure = nullptr);

// A regular file's bytes mapped read-only, for a large file that is read here and there (a font):
// nothing is copied, and only the pages read are brought in. Empty when the file could not be mapped.
// The system's fonts are replaced by new files, never rewritten in place, so a mapping stays whole.
class MappedFile {
  public:
    MappedFile() = default;
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    ~MappedFile();

    // The file at `path` when it is a regular file of 1 to maxBytes bytes, as ReadRegularFile checks it.
    static MappedFile Open(const std::filesystem::path& path, std::size_t maxBytes,
                           std::string* error = nullptr, ReadFailure* failure = nullptr);

    const char* data() const { return static_cast<const char*>(bytes_); }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

  private:
    void* bytes_ = nullptr;
    std::size_t size_ = 0;
};

// Writes all of `text`; false with errno set when the file takes less.
bool WriteAll(int fd, std::string_view text);

// Lines appended to a regular file, as the logs keep them.
class AppendingFile {
  public:
    // Opens (making it when missing) for appending; false, with the reason, when the name holds
    // anything but a regular file or it cannot be opened.
    // `what` says what the file is to the reader of `error` ("cannot WHAT PATH: ...").
    bool Open(const std::filesystem::path& path, std::string_view what, std::string* error);
    // All of `text` or false.
    bool Append(std::string_view text);
    void Close() { file_.Close(); }
    bool isOpen() const { return static_cast<bool>(file_); }
    // The file's size when it was opened.
    std::uintmax_t sizeAtOpen() const { return sizeAtOpen_; }

  private:
    FileHandle file_;
    std::uintmax_t sizeAtOpen_ = 0;
};

// Writes `text` to a file a person named (a dump, a replay, a report, a picture). A regular file is
// replaced; a FIFO or a device (/dev/stdout) is written as it is, but a FIFO that nothing reads is
// refused at once instead of waiting; a folder is refused. Every failure, the close's included, comes
// back with the file's name in `error`.
bool WriteNamedFile(const std::filesystem::path& path, std::string_view text, std::string* error);

}  // namespace engine
