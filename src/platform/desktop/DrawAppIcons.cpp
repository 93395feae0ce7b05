// SPDX-License-Identifier: MIT
// A build step: draws the application's icon into an icon theme's folders, as PNG pictures at the
// sizes desktops look for and as one scalable SVG.
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/AppIcon.hpp"
#include "platform/desktop/IconSvg.hpp"

namespace {

// Writes one PNG per size through WritePng, then the SVG, and stops at the first picture that
// cannot be written, leaving the earlier ones in place. The exit code is 2 for a wrong argument
// count, 1 for a failed write and 0 when every picture was written.
constexpr int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256, 512};
constexpr int kSvgSide = 256;

bool WritePng(const std::filesystem::path& file, int side) {
    // The surface borrows these pixels instead of copying them, so they are declared first and
    // destroyed after it. A row takes side * 4 bytes, 64 for side 16.
    std::vector<std::uint32_t> pixels = epochs::desktop::AppIconPixels(side);
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ARGB8888),
        &SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        std::cerr << "epochs_draw_icons: cannot write " << file.string() << ": " << SDL_GetError() << '\n';
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: epochs_draw_icons THEME_FOLDER APP_ID\n";
        return 2;
    }
    const std::filesystem::path theme = argv[1];
    const std::string id = argv[2];
    std::error_code ec;
    for (const int side : kSizes) {
        const auto folder = theme / (std::to_string(side) + "x" + std::to_string(side)) / "apps";
        // With `ec` a failure does not throw; it shows when the picture inside the folder cannot
        // be written.
        std::filesystem::create_directories(folder, ec);
        if (!WritePng(folder / (id + ".png"), side)) return 1;
    }
    const auto scalable = theme / "scalable" / "apps";
    std::filesystem::create_directories(scalable, ec);
    std::ofstream svg(scalable / (id + ".svg"), std::ios::binary | std::ios::trunc);
    svg << epochs::desktop::IconSvg(epochs::desktop::AppIcon(), kSvgSide);
    // Pushes out buffered text before the check, so a late write error counts too.
    svg.flush();
    if (!svg) {
        std::cerr << "epochs_draw_icons: cannot write " << (scalable / (id + ".svg")).string() << '\n';
        return 1;
    }
    return 0;
}
