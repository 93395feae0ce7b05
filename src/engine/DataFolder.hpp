#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The app's persistent data folder: whole-file read, write and delete. Every failure comes back with a
// message that names the file and the reason; nothing here throws.
class DataFolder {
  public:
    explicit DataFolder(std::filesystem::path root) : root_(std::move(root)) {}

    const std::filesystem::path& root() const { return root_; }
    std::filesystem::path PathOf(std::string_view fileName) const { return root_ / fileName; }

    bool Exists(std::string_view fileName) const;
    std::optional<std::string> Read(std::string_view fileName, std::string* error = nullptr) const;
    // Replaces the file as a whole: the text goes to a temporary file in the same folder, reaches the
    // disk, and is then renamed over the old file, so no reader ever sees a torn file. Missing folders
    // on the way to the file are made.
    bool Write(std::string_view fileName, std::string_view text, std::string* error = nullptr) const;
    bool Delete(std::string_view fileName, std::string* error = nullptr) const;
    bool Rename(std::string_view from, std::string_view to, std::string* error = nullptr) const;

  private:
    std::filesystem::path root_;
};

}  // namespace engine
