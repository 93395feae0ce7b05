// SPDX-License-Identifier: MIT
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/DataFolder.hpp"
#include "platform/sdl/EventFeed.hpp"
#include "platform/sdl/WindowPlacement.hpp"
#include "platform/sdl/painter/SceneRenderer.hpp"

namespace epochs::sdl {

// The game's window and its renderer: resizable, at full resolution on high-DPI screens, with a
// hardware renderer and vsync where there is one, else SDL's software renderer; in a window or
// filling the screen, the picture letterboxed either way.
class Display {
  public:
    // Null, with the reason in `error`, when no window can be opened. `cache` keeps what was found
    // out about the machine's OpenGL (see RendererMemory); the window opens at `placement`.
    static std::unique_ptr<Display> Open(const engine::DataFolder& cache, const WindowPlacement& placement,
                                         std::string& error);
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;
    ~Display();

    SDL_Renderer* renderer() const { return renderer_; }
    // SDL's software renderer draws into the window's own pixels, which stay between frames.
    bool keepsPicture() const { return software_; }
    // The game's own icon in the window's frame, painted by the code that draws the desktop's icons.
    void ShowIcon();
    // SDL's name for the renderer: "software", "opengl", ...
    std::string rendererName() const;
    bool hidden() const;
    bool fullscreen() const;
    // Between the window and the desktop's whole screen; the window comes back at its own size.
    void ToggleFullscreen();
    // To be called when the window's size changed: a size the player chose is kept.
    void Resized();
    // What the next launch opens at: the window's own size (the one before filling the screen or
    // being maximised) and whether it fills the screen.
    WindowPlacement Placement() const;
    // The drawable's size and its pixels per mouse point, with the portrait frame fitted into it.
    OutputGeometry Geometry(engine::Vec3 cameraCentre) const;
    // Shows what the frame drew; only the changed areas where the renderer allows. Returns whether
    // anything was shown.
    bool Present(const sdl::FrameUpdate& update);

  private:
    Display(SDL_Window* window, SDL_Renderer* renderer, const WindowPlacement& opened);
    bool maximized() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    WindowPlacement windowed_;
    bool software_ = false;
};

}  // namespace epochs::sdl
