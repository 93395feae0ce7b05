#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>

#include "engine/Recording.hpp"

namespace epochs::sdl {

struct WindowOptions {
    std::uint64_t seed = 0;
    std::filesystem::path dataDir;
    // When given, the run is written down into it: the starting save, the seed, every input and step.
    engine::Recording* record = nullptr;
    bool verbose = false;  // the diagnostic log goes to standard error as well as to its file
    bool developerKeys = false;
};

// Plays the game in a window until it is closed; returns the process's exit status.
int RunWindow(const WindowOptions& options, std::ostream& err);

}  // namespace epochs::sdl
