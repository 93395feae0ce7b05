// SPDX-License-Identifier: MIT
#include "platform/sdl/painter/Screenshot.hpp"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/FileAccess.hpp"
#include "platform/sdl/painter/SceneRenderer.hpp"

namespace epochs::sdl {

namespace {

using SavePng = int (*)(SDL_Surface* surface, SDL_RWops* stream, int closeStream);

// SDL2_image and the image libraries under it are loaded only when a screenshot is asked for: linked,
// they were twenty more libraries for every launch of the game to map, though a player never needs them.
SavePng FindPngWriter(std::string& error) {
    static void* library = nullptr;
    static SavePng save = nullptr;
    if (save != nullptr) return save;
    for (const char* name : {"libSDL2_image-2.0.so.0", "libSDL2_image.so", "libSDL2_image-2.0.0.dylib",
                             "libSDL2_image.dylib", "SDL2_image.dll"}) {
        if (library == nullptr) library = SDL_LoadObject(name);
    }
    if (library == nullptr) {
        error = std::string("cannot write screenshots without SDL2_image (") + SDL_GetError() + ")";
        return nullptr;
    }
    save = reinterpret_cast<SavePng>(SDL_LoadFunction(library, "IMG_SavePNG_RW"));
    if (save == nullptr) error = std::string("SDL2_image cannot write PNG files (") + SDL_GetError() + ")";
    return save;
}

// An SDL stream that appends what is written to it to a string: the picture is encoded in memory and
// written to its file in one checked step, so that a file that cannot take it (a full disk, /dev/full)
// is a failure and not a picture lost in silence.
std::size_t AppendToText(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    auto* text = static_cast<std::string*>(stream->hidden.unknown.data1);
    text->append(static_cast<const char*>(data), size * count);
    return count;
}

Sint64 NoSize(SDL_RWops*) {
    return -1;
}

Sint64 NoSeek(SDL_RWops*, Sint64, int) {
    return -1;
}

std::size_t NoRead(SDL_RWops*, void*, std::size_t, std::size_t) {
    return 0;
}

int CloseText(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

std::optional<std::string> EncodePng(SavePng savePng, SDL_Surface* surface) {
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) return std::nullopt;
    std::string png;
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->hidden.unknown.data1 = &png;
    // SDL_AllocRW leaves every member unset.
    stream->size = &NoSize;
    stream->seek = &NoSeek;
    stream->read = &NoRead;
    stream->write = &AppendToText;
    stream->close = &CloseText;
    if (savePng(surface, stream, 1) != 0) return std::nullopt;
    return png;
}

}  // namespace

std::string SaveScreenshot(const engine::World& world, const std::filesystem::path& file, engine::Log* log,
                           int width, int height) {
    std::string error;
    const SavePng savePng = FindPngWriter(error);
    if (savePng == nullptr) return error;
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    if (!surface) return std::string("cannot make a picture to draw on: ") + SDL_GetError();
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
    if (!renderer) return std::string("cannot start the software renderer: ") + SDL_GetError();
    {
        SceneRenderer scene(renderer.get(), log);
        scene.Draw(world);
        SDL_RenderPresent(renderer.get());
    }
    const std::optional<std::string> png = EncodePng(savePng, surface.get());
    if (!png) return "cannot make the screenshot '" + file.string() + "': " + SDL_GetError();
    if (!engine::WriteNamedFile(file, *png, &error)) return "the screenshot: " + error;
    return {};
}

}  // namespace epochs::sdl
