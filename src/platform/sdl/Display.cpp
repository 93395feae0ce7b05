// SPDX-License-Identifier: MIT
#include "platform/sdl/Display.hpp"

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/desktop/AppIcon.hpp"
#include "platform/sdl/RendererMemory.hpp"

namespace epochs::sdl {

namespace {

// Enough for a sharp picture in a window's frame and a task switcher; the desktop's menu takes the
// installed icons.
constexpr int kWindowIconSide = 64;

// OpenGL without a graphics card is Mesa's rasteriser on the CPU, which spends far more of it (on
// many threads) than SDL's own software renderer needs for a 2D board.
bool OnlyCpuOpenGl(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 ||
        std::string_view(info.name).find("opengl") == std::string_view::npos) {
        return false;
    }
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(kGlRenderer) : nullptr;
    if (name == nullptr) return false;
    const std::string_view rendererName(reinterpret_cast<const char*>(name));
    for (std::string_view cpu : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (rendererName.find(cpu) != std::string_view::npos) return true;
    }
    return false;
}

// A machine without a graphics device has only Mesa's CPU OpenGL to offer. Creating a context merely
// to find that out costs a tenth of a second, tens of megabytes and dozens of threads at launch.
bool GraphicsDeviceVisible() {
#ifdef __linux__
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored) || std::filesystem::exists("/dev/nvidia0", ignored);
#else
    return true;
#endif
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
    // Without this SDL shows the software renderer's pixels through an OpenGL texture of its own, which
    // on a CPU-only machine costs several times the drawing. A player's own setting comes first.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

SDL_Renderer* CreateRenderer(SDL_Window* window, const engine::DataFolder& folder) {
    // A renderer asked for by name (SDL_RENDER_DRIVER) is kept whatever it is.
    if (const char* named = SDL_GetHint(SDL_HINT_RENDER_DRIVER)) {
        if (std::string_view(named) == "software") return CreateSoftwareRenderer(window);
        if (SDL_Renderer* chosen = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC)) return chosen;
        return CreateSoftwareRenderer(window);
    }
    if (!GraphicsDeviceVisible()) return CreateSoftwareRenderer(window);
    // A device can still end up behind a CPU rasteriser, as under a virtual X display; once found out,
    // that is remembered for the next launches.
    const RendererMemory memory(folder, GraphicsMachineKey());
    const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
    const std::optional<bool> known = memory.OnlyCpuOpenGl(now);
    if (known == true) return CreateSoftwareRenderer(window);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) return CreateSoftwareRenderer(window);
    const bool onlyCpu = OnlyCpuOpenGl(renderer);
    if (known != onlyCpu) memory.Remember(onlyCpu, now);
    if (!onlyCpu) return renderer;
    SDL_DestroyRenderer(renderer);
    return CreateSoftwareRenderer(window);
}

// The screen's usable size in points, 0 by 0 when SDL cannot tell.
SDL_Rect UsableBounds() {
    SDL_Rect bounds{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {0, 0, 0, 0};
    return bounds;
}

}  // namespace

std::unique_ptr<Display> Display::Open(const engine::DataFolder& cache, const WindowPlacement& placement,
                                       std::string& error) {
    const SDL_Rect screen = UsableBounds();
    const WindowPlacement opened = placement.FittedTo(screen.w, screen.h);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (opened.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow("Epochs", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          opened.width, opened.height, flags);
    if (window == nullptr) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, WindowPlacement::kLeastWidth, WindowPlacement::kLeastHeight);
    SDL_Renderer* renderer = CreateRenderer(window, cache);
    if (renderer == nullptr) {
        error = SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    return std::unique_ptr<Display>(new Display(window, renderer, opened));
}

Display::Display(SDL_Window* window, SDL_Renderer* renderer, const WindowPlacement& opened)
    : window_(window), renderer_(renderer), windowed_(opened) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) == 0) software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Display::~Display() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void Display::ShowIcon() {
    std::vector<std::uint32_t> pixels = desktop::AppIconPixels(kWindowIconSide);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kWindowIconSide, kWindowIconSide,
                                                           32, kWindowIconSide * 4, SDL_PIXELFORMAT_ARGB8888);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window_, icon);
    SDL_FreeSurface(icon);
}

std::string Display::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || info.name == nullptr) return "unknown";
    return info.name;
}

bool Display::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Display::ToggleFullscreen() {
    const bool leaving = fullscreen();
    // The window's own size is kept aside while the screen is filled, for the way back and the next launch.
    if (!leaving) Resized();
    SDL_SetWindowFullscreen(window_, leaving ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Display::Resized() {
    if (!fullscreen() && !maximized()) SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlacement Display::Placement() const {
    WindowPlacement placement = windowed_;
    placement.fullscreen = fullscreen();
    return placement;
}

bool Display::maximized() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MAXIMIZED) != 0;
}

bool Display::hidden() const {
    return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED)) != 0;
}

OutputGeometry Display::Geometry(engine::Vec3 cameraCentre) const {
    OutputGeometry output;
    SDL_GetRendererOutputSize(renderer_, &output.width, &output.height);
    int points = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    if (points > 0) output.pixelsPerPointX = static_cast<float>(output.width) / static_cast<float>(points);
    if (pointsHigh > 0)
        output.pixelsPerPointY = static_cast<float>(output.height) / static_cast<float>(pointsHigh);
    output.view = drawing::View::Fit(output.width, output.height, cameraCentre);
    return output;
}

bool Display::Present(const sdl::FrameUpdate& update) {
    switch (update.kind) {
        case sdl::FrameUpdate::Kind::Nothing:
            return false;
        case sdl::FrameUpdate::Kind::Areas:
            if (software_) {
                // The software renderer draws into the window's pixels; only the changed ones go to the
                // screen.
                SDL_RenderFlush(renderer_);
                SDL_UpdateWindowSurfaceRects(window_, update.areas.data(),
                                             static_cast<int>(update.areas.size()));
                return true;
            }
            break;
        case sdl::FrameUpdate::Kind::Whole:
            break;
    }
    SDL_RenderPresent(renderer_);
    return true;
}

}  // namespace epochs::sdl
