// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "platform/headless/HeadlessGame.hpp"
#include "support/BoardScenario.hpp"

namespace epochs::testing {

// Binary mode keeps the bytes unchanged. The stream closes on return, so a game started next sees
// the full text.
inline void WriteText(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Empty optional when the file cannot be opened; an empty file gives an empty string.
inline std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The fixed default seed makes runs comparable.
inline std::unique_ptr<headless::HeadlessGame> StartGame(const std::filesystem::path& dataDir,
                                                         std::uint64_t seed = 3) {
    headless::HeadlessGame::Options options;
    options.seed = seed;
    options.dataDir = dataDir;
    return std::make_unique<headless::HeadlessGame>(options);
}

// The first log line that holds `part`, or empty.
inline std::string LogLine(const headless::HeadlessGame& game, std::string_view part) {
    const auto& lines = game.log.lines;
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const std::string& l) { return l.find(part) != std::string::npos; });
    return it == lines.end() ? std::string() : *it;
}

// Lets the game scene come up and the board settle: the nine starting cards each scan the board once.
inline void ReachIdleGameScene(headless::HeadlessGame& game) {
    game.Wait(2.1);
    game.Wait(0.6);
    // Gives up after 3600 frames without failing, so an endless match cannot hang a test.
    for (int frame = 0; frame < 3600 && GridSystem::MatchActive; ++frame) game.Frames(1);
    game.Frames(1);
}

}  // namespace epochs::testing
