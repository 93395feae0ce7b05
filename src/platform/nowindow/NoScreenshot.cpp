// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/Screenshot.hpp"

namespace epochs::sdl {

// Draws nothing and writes no file; the caller always gets this message back instead.
std::string SaveScreenshot(const engine::World&, const std::filesystem::path&, engine::Log*, int, int) {
    return "this build has no renderer for screenshots; take them with the native build";
}

}  // namespace epochs::sdl
