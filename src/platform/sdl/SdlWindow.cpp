#include "platform/sdl/SdlWindow.hpp"

#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <memory>
#include <ostream>

#include "engine/DataFolder.hpp"
#include "engine/World.hpp"
#include "game/board/GridSystem.hpp"
#include "game/scene/Scenes.hpp"

namespace epochs::sdl {

namespace {

// The portrait view: this much of the world is always visible, letterboxed into the window.
constexpr float kViewWidth = 5.4f;
constexpr float kViewHeight = 9.6f;

class StderrLog : public engine::Log {
public:
    void Write(std::string_view line) override { std::cerr << line << '\n'; }
};

struct Viewport {
    float scale = 1.0f;  // pixels per world unit
    float left = 0.0f;
    float top = 0.0f;

    static Viewport Fit(int width, int height) {
        Viewport v;
        v.scale = std::min(static_cast<float>(width) / kViewWidth, static_cast<float>(height) / kViewHeight);
        v.left = (static_cast<float>(width) - kViewWidth * v.scale) * 0.5f;
        v.top = (static_cast<float>(height) - kViewHeight * v.scale) * 0.5f;
        return v;
    }
    SDL_FPoint ToScreen(engine::Vec3 p) const {
        return {left + (p.x + kViewWidth * 0.5f) * scale, top + (kViewHeight * 0.5f - p.y) * scale};
    }
    engine::Vec3 ToWorld(float x, float y) const {
        return {(x - left) / scale - kViewWidth * 0.5f, kViewHeight * 0.5f - (y - top) / scale, 0.0f};
    }
};

void DrawBoard(SDL_Renderer* renderer, const Viewport& view) {
    SDL_SetRenderDrawColor(renderer, 24, 28, 38, 255);
    SDL_RenderClear(renderer);
    const SDL_FPoint topLeft = view.ToScreen({-kViewWidth * 0.5f, kViewHeight * 0.5f, 0.0f});
    const SDL_FRect screen{topLeft.x, topLeft.y, kViewWidth * view.scale, kViewHeight * view.scale};
    SDL_SetRenderDrawColor(renderer, 46, 58, 72, 255);
    SDL_RenderFillRectF(renderer, &screen);
    const float cell = GridSystem::gridPadd * view.scale;
    SDL_SetRenderDrawColor(renderer, 70, 86, 104, 255);
    for (int x = 0; x < GridSystem::kColumns; ++x) {
        for (int y = 0; y < GridSystem::kRows; ++y) {
            const SDL_FPoint centre = view.ToScreen(GridSystem::GridPosCalculator(x, y));
            const SDL_FRect rect{centre.x - cell * 0.46f, centre.y - cell * 0.46f, cell * 0.92f, cell * 0.92f};
            SDL_RenderFillRectF(renderer, &rect);
        }
    }
}

void ExplainNoWindow(std::ostream& err, std::string_view reason) {
    err << "epochs: cannot open a window (" << reason << ").\n"
        << "Without a display, play headless: epochs run --headless --script FILE (see epochs --help).\n";
}

// SDL falls back to drivers that draw nowhere when there is no display; a player would see nothing.
bool DrawsNowhere() {
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (driver == nullptr || asked != nullptr) return false;
    const std::string_view name(driver);
    return name == "offscreen" || name == "dummy" || name == "evdev";
}

}  // namespace

int RunWindow(const WindowOptions& options, std::ostream& err) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        ExplainNoWindow(err, SDL_GetError());
        return 1;
    }
    if (DrawsNowhere()) {
        SDL_Quit();
        ExplainNoWindow(err, "no display found");
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("Epochs", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
    if (renderer == nullptr && window != nullptr) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (renderer == nullptr) {
        ExplainNoWindow(err, SDL_GetError());
        if (window != nullptr) SDL_DestroyWindow(window);
        SDL_Quit();
        return 1;
    }

    engine::DataFolder dataFolder(options.dataDir);
    StderrLog log;
    engine::Services services;
    services.dataFolder = &dataFolder;
    services.log = &log;
    auto world = std::make_unique<engine::World>(services, options.seed);
    RegisterGame(*world);
    LaunchGame(*world);

    Uint64 last = SDL_GetPerformanceCounter();
    bool running = true;
    while (running) {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer, &width, &height);
        const Viewport view = Viewport::Fit(width, height);
        int windowWidth = 0;
        int windowHeight = 0;
        SDL_GetWindowSize(window, &windowWidth, &windowHeight);
        const float pixelRatio = windowWidth > 0 ? static_cast<float>(width) / static_cast<float>(windowWidth) : 1.0f;

        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            switch (event.type) {
                case SDL_QUIT:
                    running = false;
                    break;
                case SDL_WINDOWEVENT:
                    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) world->SetFocus(false);
                    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) world->SetFocus(true);
                    break;
                case SDL_APP_WILLENTERBACKGROUND:
                    world->SetFocus(false);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (event.button.button == SDL_BUTTON_LEFT) {
                        world->input().PressPointer(
                            view.ToWorld(static_cast<float>(event.button.x) * pixelRatio, static_cast<float>(event.button.y) * pixelRatio));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    world->input().MovePointer(
                        view.ToWorld(static_cast<float>(event.motion.x) * pixelRatio, static_cast<float>(event.motion.y) * pixelRatio));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (event.button.button == SDL_BUTTON_LEFT) world->input().ReleasePointer();
                    break;
                default:
                    break;
            }
        }
        const Uint64 now = SDL_GetPerformanceCounter();
        const float dt = std::min(0.1f, static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency()));
        last = now;
        world->Step(dt);
        DrawBoard(renderer, view);
        SDL_RenderPresent(renderer);
        SDL_Delay(1);
    }
    // Closing the window is the app losing focus for the last time: the game saves.
    world->SetFocus(false);
    world.reset();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

}  // namespace epochs::sdl
