// SPDX-License-Identifier: MIT
#include "platform/sdl/ServiceCallLog.hpp"

#include <string>
#include <system_error>

namespace epochs::sdl {

ServiceCallLog::ServiceCallLog(const std::filesystem::path& dataDir, engine::Log* fallback)
    : path_(dataDir / kFileName), fallback_(fallback) {}

void ServiceCallLog::Write(std::string_view line) {
    if (failed_) return;
    std::string error;
    // Opened on the first line, so that a run that sends nothing leaves no file behind.
    if (!file_.isOpen()) {
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);
        file_.Open(path_, "write", &error);
    }
    std::string text(line);
    text.push_back('\n');
    if (file_.isOpen() && file_.Append(text)) return;
    failed_ = true;
    file_.Close();
    if (fallback_ != nullptr) {
        fallback_->Write("services: " + (error.empty() ? "cannot write " + path_.string() : error) +
                         "; the service calls go unrecorded");
    }
}

}  // namespace epochs::sdl
