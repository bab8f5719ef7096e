// The floor of the window benches: an SDL program that opens a window of the game's size, draws one
// frame with SDL's software renderer as the game does where that renderer is chosen, shows it and
// ends (bench/window-start times it beside `meadowpop --frames 1`). With --stay SECONDS it stays
// open that long, waiting for events and showing its frame again when the window asks, the floor of
// a window left alone (bench/window-cpu).
#include <SDL.h>

#include <cstdlib>
#include <string_view>

int main(int argc, char** argv) {
    double staySeconds = 0.0;
    if (argc == 3 && std::string_view(argv[1]) == "--stay") staySeconds = std::atof(argv[2]);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return 1;
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return 1;
    auto show = [renderer] {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
    };
    show();
    const Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(staySeconds * 1000.0);
    SDL_Event event;
    for (Uint64 now = SDL_GetTicks64(); now < end; now = SDL_GetTicks64()) {
        if (!SDL_WaitEventTimeout(&event, static_cast<int>(end - now))) continue;
        if (event.type == SDL_QUIT) break;
        if (event.type == SDL_WINDOWEVENT) show();
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return 0;
}
