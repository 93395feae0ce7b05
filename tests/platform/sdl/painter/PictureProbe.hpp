// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/Drawing.hpp"
#include "platform/drawing/View.hpp"

namespace epochs::sdl::testing {

// A saved screenshot read back, to ask what colour stands where.
class PictureProbe {
  public:
    // Whatever format the file decodes to, it is converted to ARGB8888, since At relies on that
    // layout. If loading or converting fails, surface_ stays null; the other members that read the
    // picture do not check for it, so ask loaded() first.
    explicit PictureProbe(const std::filesystem::path& file) {
        if (SDL_Surface* loaded = IMG_Load(file.string().c_str())) {
            surface_.reset(SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0));
            SDL_FreeSurface(loaded);
        }
    }
    bool loaded() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }

    // The pitch counts bytes, so the row is found with a byte pointer and only then read as 32-bit
    // pixels. A value of 0xFFC81E1E comes back as 200, 30, 30 with alpha 255. Coordinates are not
    // checked against the size.
    engine::Color At(int x, int y) const {
        const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
        const std::uint32_t v = reinterpret_cast<const std::uint32_t*>(row)[x];
        return {static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 8),
                static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 24)};
    }
    // The colour where a world position lands in a screenshot of the whole frame.
    engine::Color AtWorld(engine::Vec3 p, engine::Vec3 cameraCentre = {}) const {
        // If the world was drawn with a moved camera, its position must be passed in; sprites in
        // screen space are found with the default centre.
        const drawing::PixelPoint px = drawing::View::Fit(width(), height(), cameraCentre).ToScreen(p);
        return At(static_cast<int>(px.x), static_cast<int>(px.y));
    }
    // How many pixels of a box (world units, centred on `p`) are close to `color`.
    int CountNear(engine::Vec3 p, float halfWidth, float halfHeight, engine::Color color,
                  int tolerance = 12) const {
        const drawing::View view = drawing::View::Fit(width(), height());
        // World y grows upwards and picture rows grow downwards, so the upper left corner takes
        // plus halfHeight.
        const drawing::PixelPoint a = view.ToScreen({p.x - halfWidth, p.y + halfHeight, 0.0f});
        const drawing::PixelPoint b = view.ToScreen({p.x + halfWidth, p.y - halfHeight, 0.0f});
        int count = 0;
        // The right and bottom edges are left out, and the box is not cut to the picture, so it
        // must lie within it.
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y) {
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                if (Near(At(x, y), color, tolerance)) ++count;
            }
        }
        return count;
    }

    // Compares each channel on its own, the tolerance included, and ignores alpha.
    static bool Near(engine::Color a, engine::Color b, int tolerance = 12) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }

  private:
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface_{nullptr, &SDL_FreeSurface};
};

// A fresh folder for a test's pictures, removed afterwards.
class PictureFolder {
  public:
    PictureFolder() {
        // mkdtemp writes the name it chose over the six X's, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "epochs-pictures-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~PictureFolder() {
        std::error_code ec;
        // The overload with an error code reports a failed removal there instead of throwing out
        // of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path File(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

}  // namespace epochs::sdl::testing
