// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/DataFolder.hpp"

namespace epochs::sdl {

// The window's size in points and whether it filled the screen, kept between launches in the player's
// configuration folder: a preference of the machine's player, not part of the saved game.
struct WindowPlacement {
    static constexpr std::string_view kFileName = "window.json";
    // A phone's portrait shape at a size that fits most desktop screens.
    static constexpr int kStartWidth = 450;
    static constexpr int kStartHeight = 800;
    static constexpr int kLeastWidth = 180;
    static constexpr int kLeastHeight = 320;

    int width = kStartWidth;
    int height = kStartHeight;
    bool fullscreen = false;

    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;

    // What the folder keeps; the starting placement when it keeps nothing usable, with the reason in
    // `problem` when a file was there but could not be used.
    static WindowPlacement Load(const engine::DataFolder& config, std::string* problem = nullptr);
    bool Save(const engine::DataFolder& config, std::string* error = nullptr) const;
    // Within the least size and within a screen of `screenWidth` × `screenHeight` points (none when 0),
    // so that a placement kept from a larger screen still opens whole.
    WindowPlacement FittedTo(int screenWidth, int screenHeight) const;
};

}  // namespace epochs::sdl
