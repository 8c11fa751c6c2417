// Preloaded into a program, this writes the steady clock's time, in milliseconds, to the standard output whenever a
// frame has been shown. So the game is measured as it ships, and in the same way as the bare window.

#include <chrono>
#include <cstdio>

#include <dlfcn.h>

extern "C" void SDL_RenderPresent(void* renderer) {
    reinterpret_cast<void (*)(void*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    const std::chrono::duration<double, std::milli> now = std::chrono::steady_clock::now().time_since_epoch();
    std::printf("%f\n", now.count());
    std::fflush(stdout);
}
