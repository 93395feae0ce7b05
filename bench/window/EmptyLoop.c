// SPDX-License-Identifier: MIT
/* The yardstick for the window figures: a window of the game's size that clears and presents 60 times
 * a second with the renderer and pacing the game picks on a machine without a graphics device (SDL's
 * software renderer, its pixels shown without OpenGL), and does nothing else. */
#include <SDL.h>
#include <stdio.h>

int main(int argc, char** argv) {
    (void)argc;
    (void)argv;
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Empty loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 450, 800,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window != NULL ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : NULL;
    if (renderer == NULL) return 1;
    const double frame = 1.0 / 60.0;
    const double ticks = (double)SDL_GetPerformanceFrequency();
    double due = (double)SDL_GetPerformanceCounter() / ticks;
    int running = 1;
    int shown = 0;
    while (running) {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            if (event.type == SDL_QUIT) running = 0;
        }
        SDL_SetRenderDrawColor(renderer, 32, 40, 48, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (!shown) {
            shown = 1;
            fprintf(stderr, "First frame shown\n");
        }
        const double now = (double)SDL_GetPerformanceCounter() / ticks;
        due = due + frame > now ? due + frame : now;
        if (due > now) SDL_Delay((Uint32)((due - now) * 1000.0));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
