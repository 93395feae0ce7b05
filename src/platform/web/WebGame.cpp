// SPDX-License-Identifier: MIT
#include "platform/web/WebGame.hpp"

#include <algorithm>

namespace epochs::web {

namespace {

// The page's frames come with the display's, most often sixty a second.
constexpr double kFrameTime = 1.0 / 60.0;

host::GameHost::Options HostOptions(std::uint64_t seed, const std::filesystem::path& dataDir) {
    host::GameHost::Options options;
    options.seed = seed;
    options.dataDir = dataDir;
    return options;
}

}  // namespace

WebGame::WebGame(std::uint64_t seed, const std::filesystem::path& dataDir)
    : host_(HostOptions(seed, dataDir), {&log_, &audio_, &haptics_, nullptr}) {
    // The page's live region hands the game's words to a screen reader.
    host_.world().services().screenReader = true;
}

WebGame::~WebGame() = default;

double WebGame::Frame(double seconds, int width, int height) {
    host_.Advance(std::max(0.0, seconds), kFrameTime);
    return host_.SecondsToRest(!painter_.Draw(host_.world(), width, height));
}

void WebGame::Press(float x, float y) {
    input().PressPointer(painter_.worldView().ToWorld(x, y));
}

void WebGame::Move(float x, float y) {
    input().MovePointer(painter_.worldView().ToWorld(x, y));
}

void WebGame::Release(float x, float y) {
    Move(x, y);
    input().ReleasePointer();
}

void WebGame::Cancel() {
    input().CancelPointer();
}

void WebGame::Key(const std::string& name, bool down) {
    if (down) {
        input().PressKey(name);
    } else {
        input().ReleaseKey(name);
    }
}

void WebGame::SetFocus(bool focused) {
    host_.world().SetFocus(focused);
}

}  // namespace epochs::web
