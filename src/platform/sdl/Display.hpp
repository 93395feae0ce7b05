#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/DataFolder.hpp"
#include "platform/render/SceneRenderer.hpp"
#include "platform/sdl/EventFeed.hpp"

namespace epochs::sdl {

// The game's window and its renderer: resizable, at full resolution on high-DPI screens, with a
// hardware renderer and vsync where there is one, else SDL's software renderer.
class Display {
  public:
    // Null, with the reason in `error`, when no window can be opened. `folder` keeps what was found
    // out about the machine's OpenGL (see RendererMemory).
    static std::unique_ptr<Display> Open(const engine::DataFolder& folder, std::string& error);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    SDL_Renderer* renderer() const { return renderer_; }
    // SDL's software renderer draws into the window's own pixels, which stay between frames.
    bool keepsPicture() const { return software_; }
    bool hidden() const;
    // The drawable's size and its pixels per mouse point, with the portrait frame fitted into it.
    OutputGeometry Geometry(engine::Vec3 cameraCentre) const;
    // Shows what the frame drew; only the changed areas where the renderer allows. Returns whether
    // anything was shown.
    bool Present(const render::FrameUpdate& update);

  private:
    Display(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool software_ = false;
};

}  // namespace epochs::sdl
