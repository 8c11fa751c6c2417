// The yardstick for start-up and memory: the least that an SDL program does to show frames in a window.

#include <SDL.h>

int main() {
    constexpr int kFrameMilliseconds = 16;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 1280, 720, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) return 1;
    while (!SDL_QuitRequested()) {
        SDL_RenderClear(renderer);
        SDL_RenderFillRect(renderer, nullptr);
        SDL_RenderPresent(renderer);
        SDL_Delay(kFrameMilliseconds);
    }
}
