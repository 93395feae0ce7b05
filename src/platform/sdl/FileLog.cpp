// SPDX-License-Identifier: MIT
#include "platform/sdl/FileLog.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <ostream>
#include <system_error>

namespace epochs::sdl {

FileLog::FileLog(const std::filesystem::path& folder, std::ostream* echo, std::ostream& problems,
                 std::uintmax_t bound, Clock clock)
    : file_(folder / kFileName),
      previous_(folder / kPreviousName),
      echo_(echo),
      problems_(problems),
      bound_(bound),
      clock_(clock) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // The folder's own fault (a read-only home) says more than the file's "No such file or directory".
    if (ec) {
        Stop("cannot make the log's folder " + folder.string() + ": " + ec.message());
        return;
    }
    if (!Open()) return;
    size_ = out_.sizeAtOpen();
    // A file already at its bound from the last run starts this run in a fresh generation.
    if (size_ >= bound_ && Rotate()) Open();
}

bool FileLog::Open() {
    std::string error;
    if (out_.Open(file_, "write the log to", &error)) return true;
    Stop(error);
    return false;
}

void FileLog::Stop(const std::string& why) {
    out_.Close();
    if (!failed_) problems_ << "epochs: " << why << "; the game goes on without a log file\n";
    failed_ = true;
}

bool FileLog::Rotate() {
    out_.Close();
    std::error_code ec;
    std::filesystem::rename(file_, previous_, ec);
    // Whatever holds the previous generation's name (a folder, say) is not ours to remove, and the full
    // log is the one record of this game's trouble: it stays, and no more lines are written.
    if (ec) {
        Stop("cannot keep the full log " + file_.string() + " as " + previous_.string() + ": " +
             ec.message());
        return false;
    }
    size_ = 0;
    return true;
}

std::string FileLog::Stamp(std::chrono::system_clock::time_point time) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    char day[32];
    char offset[8];
    std::strftime(day, sizeof day, "%Y-%m-%dT%H:%M:%S", &local);
    std::strftime(offset, sizeof offset, "%z", &local);
    // strftime's "+0100" is RFC 3339's "+01:00".
    char stamp[48];
    std::snprintf(stamp, sizeof stamp, "%s.%03d%.3s:%.2s", day,
                  static_cast<int>(millis < 0 ? millis + 1000 : millis), offset, offset + 3);
    return stamp;
}

void FileLog::Write(std::string_view text) {
    const std::string line = Stamp(clock_()) + ' ' + std::string(text);
    if (echo_ != nullptr) *echo_ << line << '\n';
    if (!out_.isOpen()) return;
    if (size_ + line.size() + 1 > bound_ && size_ > 0) {
        if (!Rotate() || !Open()) return;
    }
    if (!out_.Append(line + '\n')) {
        Stop("cannot write the log to " + file_.string() + ": " + std::strerror(errno));
        return;
    }
    size_ += line.size() + 1;
}

}  // namespace epochs::sdl
