#include "platform/sdl/ServiceCallLog.hpp"

#include <string>
#include <system_error>

namespace epochs::sdl {

ServiceCallLog::ServiceCallLog(const std::filesystem::path& dataDir, engine::Log* fallback)
    : path_(dataDir / kFileName), fallback_(fallback) {}

void ServiceCallLog::Write(std::string_view line) {
    if (failed_) return;
    // Opened on the first line, so that a run that sends nothing leaves no file behind.
    if (!file_.is_open()) {
        std::error_code ec;
        std::filesystem::create_directories(path_.parent_path(), ec);
        file_.open(path_, std::ios::app);
    }
    file_ << line << '\n';
    file_.flush();
    if (!file_) {
        failed_ = true;
        if (fallback_ != nullptr)
            fallback_->Write("services: cannot write " + path_.string() +
                             "; the service calls go unrecorded");
    }
}

}  // namespace epochs::sdl
