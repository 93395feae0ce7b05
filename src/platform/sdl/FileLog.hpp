#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iosfwd>

#include "engine/Services.hpp"

namespace epochs::sdl {

// The window's diagnostic log: a file in the data folder, and standard error too when asked. The file
// never grows past its bound: once it does, it becomes the one previous generation ("epochs.log.1")
// and a fresh file begins, so the folder holds at most twice the bound.
class FileLog : public engine::Log {
  public:
    static constexpr const char* kFileName = "epochs.log";
    static constexpr const char* kPreviousName = "epochs.log.1";
    static constexpr std::uintmax_t kDefaultBound = 256 * 1024;

    // `echo` receives every line as well; null for none. A folder that cannot be written is said once
    // on `problems` and the game goes on without the file.
    FileLog(const std::filesystem::path& folder, std::ostream* echo, std::ostream& problems,
            std::uintmax_t bound = kDefaultBound);

    void Write(std::string_view line) override;

  private:
    bool Open();
    void Rotate();

    std::filesystem::path file_;
    std::filesystem::path previous_;
    std::ostream* echo_;
    std::ostream& problems_;
    std::uintmax_t bound_;
    std::uintmax_t size_ = 0;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace epochs::sdl
