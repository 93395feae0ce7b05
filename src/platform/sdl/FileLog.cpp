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

void FileLog::Write(std::string_view line) {
    if (echo_ != nullptr) *echo_ << line << '\n';
    if (!out_.isOpen()) return;
    if (size_ + line.size() + 1 > bound_ && size_ > 0) {
        if (!Rotate() || !Open()) return;
    }
    std::string text;
    text.reserve(line.size() + 1);
    text.append(line);
    text.push_back('\n');
    if (!out_.Append(text)) {
        Stop("cannot write the log to " + file_.string() + ": " + std::strerror(errno));
        return;
    }
    size_ += text.size();
}

}  // namespace epochs::sdl
