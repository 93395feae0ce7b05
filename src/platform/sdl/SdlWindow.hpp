// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>

#include "engine/Recording.hpp"

namespace epochs::sdl {

struct WindowOptions {
    std::uint64_t seed = 0;
    std::filesystem::path dataDir;    // the save
    std::filesystem::path stateDir;   // the logs
    std::filesystem::path cacheDir;   // what was found out about the machine's OpenGL
    std::filesystem::path configDir;  // the window's size and whether it fills the screen
    std::string version;              // named in the log's first line
    // When given, the run is written down into it: the starting save, the seed, every input and step.
    engine::Recording* record = nullptr;
    bool verbose = false;  // the diagnostic log goes to standard error as well as to its file
    bool developerKeys = false;
};

// Plays the game in a window until it is closed; returns the process's exit status.
int RunWindow(const WindowOptions& options, std::ostream& err);

}  // namespace epochs::sdl
