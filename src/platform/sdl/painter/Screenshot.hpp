// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Log;
class World;
}  // namespace engine

namespace epochs::sdl {

inline constexpr int kScreenshotWidth = 540;
inline constexpr int kScreenshotHeight = 960;

// Draws the world's current frame with SDL's software renderer, which needs no display, and writes it
// as a PNG. Returns an error text, empty on success. `log` hears once when text cannot be drawn.
std::string SaveScreenshot(const engine::World& world, const std::filesystem::path& file, engine::Log* log,
                           int width = kScreenshotWidth, int height = kScreenshotHeight);

}  // namespace epochs::sdl
