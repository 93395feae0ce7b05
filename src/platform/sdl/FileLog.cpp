/*
 * Appends lines to a file and counts its bytes in size_, so a full file can be moved aside before
 * the next line. The constructor takes the count from the file already there; Write rotates and
 * reopens when needed. After a failed open out_ stays closed, and later lines reach only the echo.
 */
#include "platform/sdl/FileLog.hpp"

#include <cerrno>
#include <cstring>
#include <ostream>
#include <system_error>

namespace epochs::sdl {

FileLog::FileLog(const std::filesystem::path& folder, std::ostream* echo, std::ostream& problems,
                 std::uintmax_t bound)
    : file_(folder / kFileName),
      previous_(folder / kPreviousName),
      echo_(echo),
      problems_(problems),
      bound_(bound) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::uintmax_t existing = std::filesystem::file_size(file_, ec);
    // On failure, as for a missing file, file_size returns the largest value, which would look
    // like a full log.
    size_ = ec ? 0 : existing;
    // A file already at its bound from the last run starts this run in a fresh generation.
    if (size_ >= bound_) Rotate();
    Open();
}

bool FileLog::Open() {
    out_.open(file_, std::ios::binary | std::ios::app);
    if (out_) return true;
    if (!failed_) {
        problems_ << "epochs: cannot write the log to '" << file_.string() << "': " << std::strerror(errno)
                  << "; the game goes on without it\n";
    }
    failed_ = true;
    return false;
}

void FileLog::Rotate() {
    out_.close();
    std::error_code ec;
    std::filesystem::rename(file_, previous_, ec);
    if (ec) std::filesystem::remove(file_, ec);
    size_ = 0;
}

void FileLog::Write(std::string_view line) {
    if (echo_ != nullptr) *echo_ << line << '\n';
    if (!out_.is_open()) return;
    // The 1 is the newline: with a bound of 100 and size_ at 90, 9 characters still fit.
    if (size_ + line.size() + 1 > bound_ && size_ > 0) {
        Rotate();
        if (!Open()) return;
    }
    out_ << line << '\n';
    out_.flush();
    size_ += line.size() + 1;
}

}  // namespace epochs::sdl
