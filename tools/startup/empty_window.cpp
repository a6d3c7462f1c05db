// An SDL window that only clears itself, made as the game makes its own: what a first frame costs at the least.
#include <SDL.h>

#include <initializer_list>

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr Uint32 kFrameMilliseconds = 16;

using ClearColor = void (*)(float, float, float, float);
using Clear = void (*)(unsigned);
// The value of GL_COLOR_BUFFER_BIT, written out because no OpenGL header is included.
constexpr unsigned kColorBufferBit = 0x4000;

}  // namespace

int main(int, char**) {
    // SDL reads this hint during video initialisation, so it must be set before SDL_Init; x11 is
    // tried before wayland.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    // Attributes shape the context only if set before the window and context are created.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_Window* window = SDL_CreateWindow("Empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth, kHeight,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // Creating the context also makes it current, which the swap interval and the function lookups
    // below rely on.
    if (window == nullptr || SDL_GL_CreateContext(window) == nullptr) return 1;
    SDL_GL_SetSwapInterval(1);
    const auto clearColor = reinterpret_cast<ClearColor>(SDL_GL_GetProcAddress("glClearColor"));
    const auto clear = reinterpret_cast<Clear>(SDL_GL_GetProcAddress("glClear"));

    for (bool running = true; running;) {
        // Empties the whole queue each frame; after a quit event running stays false, yet this
        // frame is still drawn.
        for (SDL_Event event; SDL_PollEvent(&event);) running &= event.type != SDL_QUIT;
        clearColor(0, 0, 0, 1);
        clear(kColorBufferBit);
        SDL_GL_SwapWindow(window);
        // Comes after the swap, so it does not delay the first frame.
        SDL_Delay(kFrameMilliseconds);
    }
    SDL_Quit();
    return 0;
}
