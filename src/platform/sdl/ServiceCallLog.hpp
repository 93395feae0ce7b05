// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/FileAccess.hpp"
#include "engine/Services.hpp"

namespace epochs::sdl {

// The window's record of what the outside services' stand-ins were sent, one line a call, appended
// to a file in the data folder. A file that cannot be opened is reported once to `fallback` and the
// lines are then dropped: the game plays on without the record. Only a regular file is written; a
// FIFO or a device under the name is never waited on.
class ServiceCallLog : public engine::Log {
  public:
    static constexpr std::string_view kFileName = "services.log";

    ServiceCallLog(const std::filesystem::path& dataDir, engine::Log* fallback);
    void Write(std::string_view line) override;

  private:
    std::filesystem::path path_;
    engine::Log* fallback_;
    engine::AppendingFile file_;
    bool failed_ = false;
};

}  // namespace epochs::sdl
