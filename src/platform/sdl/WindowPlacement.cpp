// SPDX-License-Identifier: MIT
#include "platform/sdl/WindowPlacement.hpp"

#include <algorithm>

#include "engine/Json.hpp"

namespace epochs::sdl {

namespace {

// Far more than any screen, far less than what overflows the arithmetic on it.
constexpr int kLargest = 100000;
// The limit handed to the folder's read; the three short members Save writes take far less.
constexpr std::size_t kMostBytes = 4096;

// Leaves `size` as it was and returns false when the member is missing, not stored as an integer,
// or outside 1 to kLargest.
bool ReadSize(const engine::json::Value& file, const char* member, int& size) {
    const engine::json::Value* value = engine::json::Find(file, member);
    if (value == nullptr || !value->is_number_integer()) return false;
    const auto read = value->get<long long>();
    // Checked before narrowing to int: 4294967746 would otherwise commonly come out as a plausible
    // 450.
    if (read < 1 || read > kLargest) return false;
    size = static_cast<int>(read);
    return true;
}

}  // namespace

WindowPlacement WindowPlacement::Load(const engine::DataFolder& config, std::string* problem) {
    engine::DataFolder::ReadFailure failure = engine::DataFolder::ReadFailure::None;
    std::string error;
    const auto text = config.Read(kFileName, &error, kMostBytes, &failure);
    WindowPlacement placement;
    if (!text) {
        // A missing file is no problem to report, since nothing has been saved yet; any other
        // failure is.
        if (failure != engine::DataFolder::ReadFailure::Missing && problem != nullptr) *problem = error;
        return placement;
    }
    const auto file = engine::json::Parse(*text, &error);
    // Filled apart from `placement`, so that a good width followed by a bad height still returns
    // the whole starting placement.
    WindowPlacement read;
    const engine::json::Value* fullscreen = file ? engine::json::Find(*file, "fullscreen") : nullptr;
    if (!file || !ReadSize(*file, "width", read.width) || !ReadSize(*file, "height", read.height) ||
        (fullscreen != nullptr && !fullscreen->is_boolean())) {
        if (problem != nullptr) {
            *problem = config.PathOf(kFileName).string() + " is not a window placement" +
                       (file ? std::string() : " (" + error + ")") + "; the window opens at its first size";
        }
        return placement;
    }
    // The member may be absent, which means windowed; one that is not a boolean was refused above
    // with the whole file.
    read.fullscreen = fullscreen != nullptr && fullscreen->get<bool>();
    return read;
}

bool WindowPlacement::Save(const engine::DataFolder& config, std::string* error) const {
    engine::json::Writer w;
    w.BeginObject();
    w.Key("width");
    w.Int(width);
    w.Key("height");
    w.Int(height);
    w.Key("fullscreen");
    w.Bool(fullscreen);
    w.EndObject();
    return config.Write(kFileName, w.str() + "\n", error);
}

WindowPlacement WindowPlacement::FittedTo(int screenWidth, int screenHeight) const {
    WindowPlacement fitted = *this;
    // The upper bound never drops below the least size, as std::clamp needs low <= high: a screen
    // 150 wide gives 180 to 180. With a screen of 1280, a kept width of 2000 becomes 1280; with 0,
    // only kLargest limits it.
    const int mostWidth = screenWidth > 0 ? std::max(screenWidth, kLeastWidth) : kLargest;
    const int mostHeight = screenHeight > 0 ? std::max(screenHeight, kLeastHeight) : kLargest;
    fitted.width = std::clamp(width, kLeastWidth, mostWidth);
    fitted.height = std::clamp(height, kLeastHeight, mostHeight);
    return fitted;
}

}  // namespace epochs::sdl
