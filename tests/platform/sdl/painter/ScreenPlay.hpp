// SPDX-License-Identifier: MIT
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "platform/headless/HeadlessGame.hpp"
#include "platform/headless/Script.hpp"

namespace epochs::sdl {

// A screen that shows many texts, reached from a prepared save by a script.
struct Screen {
    const char* name;
    const char* position;  // a save in docs/positions, or "" for a first start
    const char* script;
    // What the script cannot reach, done after it.
    void (*after)(headless::HeadlessGame&) = nullptr;
};

// Starts a game in `folder` (seed 7) from the screen's save and plays it to the screen.
inline std::unique_ptr<headless::HeadlessGame> PlayScreen(const Screen& screen,
                                                          const std::filesystem::path& folder) {
    if (*screen.position != '\0') {
        std::filesystem::copy_file(std::filesystem::path(EPOCHS_SOURCE_DIR) / "docs/positions" /
                                       (std::string(screen.position) + ".json"),
                                   folder / "saveData.json");
    }
    headless::HeadlessGame::Options options;
    options.seed = 7;
    options.dataDir = folder;
    auto game = std::make_unique<headless::HeadlessGame>(options);
    const headless::ParsedScript script = headless::ParseScript(screen.script);
    EXPECT_TRUE(script.ok()) << script.error;
    std::ostringstream out;
    for (const auto& command : script.commands) EXPECT_EQ(game->Execute(command, out), "") << screen.name;
    if (screen.after != nullptr) screen.after(*game);
    return game;
}

}  // namespace epochs::sdl
