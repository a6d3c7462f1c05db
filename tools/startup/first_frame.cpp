// Loaded into a program before it starts: notes the monotonic time of its first presented frame in the file that
// FIRST_FRAME_FILE names.
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

struct SDL_Window;

namespace {

using Swap = void (*)(SDL_Window*);

// Looked up before the program runs: a lookup at the first frame takes the loader's lock, and a program that is
// loading a library on another thread just then would wait for it there, which it does not do unmeasured.
Swap swap = nullptr;

__attribute__((constructor)) void FindSwap() { swap = reinterpret_cast<Swap>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow")); }

}  // namespace

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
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
