// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "engine/FileAccess.hpp"
#include "platform/headless/Script.hpp"

namespace epochs::app {

// A driver script read a line at a time as it runs, so that however long a script is, only the line
// at hand is held. It is read twice: once to check every line before the game starts (a bad line
// stops the run before anything is written), then again to run it. Standard input, which cannot be
// read twice, is first copied to an unnamed temporary file.
class ScriptFile {
  public:
    // A long script is some thousands of lines; this leaves room for generated ones and stops a file
    // that never ends (a device, a pipe from a runaway program) from filling the disk.
    static constexpr std::size_t kMostBytes = 16 * 1024 * 1024;

    // The script `source` names (a path, or "-" for `in`); empty, with the whole message for the
    // player in `error`, when it cannot be read or is too long.
    static std::optional<ScriptFile> Open(const std::string& source, std::istream& in, std::string& error);

    // "line N: ..." for the first bad line, or the message for a script that outgrew its limit while
    // it was read; empty when every line is good.
    std::string Check();
    // Reads the script from its start and hands each command to `run`, which returns an error text,
    // empty when the command went well. Stops at the first error: "script line N: ..." for a command
    // that failed or a line that no longer reads (the file changed since it was checked).
    std::string Run(const std::function<std::string(const headless::ScriptCommand&)>& run);

  private:
    using LineHandler = std::function<std::string(std::string_view line, std::int64_t number)>;

    ScriptFile(engine::FileHandle file, std::string name);
    // Calls `handle` for every line from the start of the file; stops at the first error it returns.
    std::string ForEachLine(const LineHandler& handle);
    bool NextLine(std::string& line, bool& tooLong);

    engine::FileHandle file_;
    std::string name_;  // how messages name the script
    std::unique_ptr<std::array<char, 64 * 1024>> buffer_;
    std::size_t at_ = 0;
    std::size_t end_ = 0;
    std::size_t bytes_ = 0;
    int readError_ = 0;  // errno of a read that failed
};

}  // namespace epochs::app
