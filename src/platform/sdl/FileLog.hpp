// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "engine/FileAccess.hpp"
#include "engine/Services.hpp"

namespace epochs::sdl {

// The window's diagnostic log: a file in the state folder, and standard error too when asked. Every
// line begins with the local time it was written, to the millisecond, so that runs appended to one
// file can be told apart. The file never grows past its bound: once it does, it becomes the one
// previous generation ("epochs.log.1") and a fresh file begins, so the folder holds at most twice the
// bound. Only a regular file is written: a FIFO or a device under the name is said once, never waited
// on.
class FileLog : public engine::Log {
  public:
    static constexpr const char* kFileName = "epochs.log";
    static constexpr const char* kPreviousName = "epochs.log.1";
    static constexpr std::uintmax_t kDefaultBound = 256 * 1024;
    using Clock = std::chrono::system_clock::time_point (*)();

    // `echo` receives every line as well; null for none. A folder that cannot be written is said once
    // on `problems` and the game goes on without the file.
    FileLog(const std::filesystem::path& folder, std::ostream* echo, std::ostream& problems,
            std::uintmax_t bound = kDefaultBound, Clock clock = &std::chrono::system_clock::now);

    void Write(std::string_view line) override;

    // The time as a line begins with it: RFC 3339 in local time, "2027-01-01T09:30:00.250+01:00".
    static std::string Stamp(std::chrono::system_clock::time_point time);

  private:
    bool Open();
    // False when the full file could not become the previous generation; the log has stopped then.
    bool Rotate();
    // Said once; no more lines reach the file.
    void Stop(const std::string& why);

    std::filesystem::path file_;
    std::filesystem::path previous_;
    std::ostream* echo_;
    std::ostream& problems_;
    std::uintmax_t bound_;
    Clock clock_;
    std::uintmax_t size_ = 0;
    engine::AppendingFile out_;
    bool failed_ = false;
};

}  // namespace epochs::sdl
