/*
 * Renders one frame into an in-memory ARGB surface and saves that surface as a PNG; a failure at
 * any of the three SDL steps ends the work with its error text.
 */
#include "platform/render/Screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "platform/render/SceneRenderer.hpp"

namespace epochs::render {

std::string SaveScreenshot(const engine::World& world, const std::filesystem::path& file, engine::Log* log,
                           int width, int height) {
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    if (!surface) return std::string("cannot make a picture to draw on: ") + SDL_GetError();
    // Declared after the surface so that it is destroyed first, since it draws into the surface's
    // pixels.
    const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
        SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
    if (!renderer) return std::string("cannot start the software renderer: ") + SDL_GetError();
    {
        SceneRenderer scene(renderer.get(), log);
        scene.Draw(world);
        // SDL may still hold queued drawing commands; presenting carries them out before the
        // pixels are saved.
        SDL_RenderPresent(renderer.get());
    }
    if (IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        return "cannot write the screenshot to '" + file.string() + "': " + IMG_GetError();
    }
    return {};
}

}  // namespace epochs::render
