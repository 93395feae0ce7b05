#include "platform/render/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/FileAccess.hpp"
#include "platform/render/SceneRenderer.hpp"

namespace epochs::render {

namespace {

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

std::optional<std::string> EncodePng(SDL_Surface* surface) {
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
    if (IMG_SavePNG_RW(surface, stream, 1) != 0) return std::nullopt;
    return png;
}

}  // namespace

std::string SaveScreenshot(const engine::World& world, const std::filesystem::path& file, engine::Log* log,
                           int width, int height) {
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
    const std::optional<std::string> png = EncodePng(surface.get());
    if (!png) return "cannot make the screenshot '" + file.string() + "': " + IMG_GetError();
    std::string error;
    if (!engine::WriteNamedFile(file, *png, &error)) return "the screenshot: " + error;
    return {};
}

}  // namespace epochs::render
