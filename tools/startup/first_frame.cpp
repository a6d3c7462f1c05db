// Loaded into a program before it starts: notes the monotonic time of its first presented frame in the file that
// FIRST_FRAME_FILE names.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    using Swap = void (*)(SDL_Window*);
    static const auto swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    static bool noted = false;
    swap(window);
    if (noted) return;
    noted = true;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (const char* path = std::getenv("FIRST_FRAME_FILE"); path != nullptr) {
        if (FILE* file = std::fopen(path, "w"); file != nullptr) {
            std::fprintf(file, "%lld\n", static_cast<long long>(now.tv_sec) * 1'000'000'000 + now.tv_nsec);
            std::fclose(file);
        }
    }
}
