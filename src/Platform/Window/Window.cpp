/*
 * Opens one SDL window with an OpenGL context, and serves its size, frame swaps and clipboard. The
 * constructor only stores the options; `Open` starts video, creates the window and then its
 * context, and throws when one of these fails. What was made by then is kept, so another `Open`
 * resumes there and the destructor releases it. Offscreen windows take a driver without a display,
 * keep their exact size, do not wait for the screen's refresh and have a clipboard of their own.
 */
#include "Platform/Window/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <stdexcept>

namespace Zorvala {
namespace {

constexpr int kMinimumWidth = 216;
constexpr int kMinimumHeight = 384;
/// Leaves room for the title bar.
constexpr float kLargestShareOfDisplay = 0.92f;

// Call it right after the failing SDL call, before another one can replace the error text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

float ScaleToFitDisplay(int height) {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) {
        return 1;
    }
    // Shrinks but never enlarges. With 1040 usable rows, a height of 1920 is scaled by 0.92 * 1040
    // / 1920, about 0.5, while a height of 800 would give 1.2 and stays at 1.
    return std::min(1.0f, kLargestShareOfDisplay * static_cast<float>(usable.h) / static_cast<float>(height));
}

/// Graphics drivers lose what they allocated when they are unloaded, which leak checks report, and loading them again
/// for the next window is slow. Done as the window goes rather than when it opens, where it held up the first frame.
void KeepDriversLoaded() {
    for (const link_map* library = _r_debug.r_map; library != nullptr; library = library->l_next) {
        // `RTLD_NOLOAD` brings in nothing new; for a library already present, the call just adds
        // the mark that keeps it from being unloaded.
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

Window::Window(WindowOptions options) : _options(std::move(options)) {}

Window::~Window() {
    if (_hasVideo) {
        // Comes first, while the drivers are still loaded; the steps below may unload them. The
        // rest undoes `Open` in reverse order.
        KeepDriversLoaded();
    }
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    if (_hasVideo) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

void Window::Open() {
    if (IsOpen()) {
        return;
    }
    StartVideo();
    if (_window == nullptr) {
        CreateWindow();
    }
    _context = SDL_GL_CreateContext(_window);
    if (_context == nullptr) {
        Fail("OpenGL 2.1 is not available");
    }
    // Applies to the current context, which creating one has just set.
    SDL_GL_SetSwapInterval(_options.Offscreen ? 0 : 1);
}

void Window::StartVideo() {
    if (_hasVideo) {
        return;
    }
    const char* chosenDriver = SDL_getenv("SDL_VIDEODRIVER");
    if (_options.Offscreen) {
        // The override priority outranks the environment variable, so an offscreen window never
        // appears on a display. Hints about the driver count only if set before video starts.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Scripts must stay stoppable: nothing reads the quit event that SDL would turn a signal into.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (chosenDriver == nullptr) {
        // Left to itself, SDL falls back to a driver that shows nothing.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_OVERRIDE);
    }
    // Lets the click that focuses the window also arrive as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("There is no display to open the game's window on; check DISPLAY or WAYLAND_DISPLAY");
    }
    _hasVideo = true;
}

void Window::CreateWindow() {
    // SDL reads these attributes when it creates the window, so they have to be set before that.
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const float scale = _options.Offscreen ? 1 : ScaleToFitDisplay(_options.Height);
    // One scale for both sides keeps their ratio: 1080 by 1920 at 0.5 opens as 540 by 960. On
    // dense displays the drawable can have more pixels than these window units.
    _window = SDL_CreateWindow(_options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               RoundToInt(static_cast<float>(_options.Width) * scale),
                               RoundToInt(static_cast<float>(_options.Height) * scale),
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (_window == nullptr) {
        Fail("The game's window could not be opened");
    }
    if (!_options.Offscreen) {
        SDL_SetWindowMinimumSize(_window, kMinimumWidth, kMinimumHeight);
    }
}

bool Window::IsMinimized() const {
    return IsOpen() && (SDL_GetWindowFlags(_window) & SDL_WINDOW_MINIMIZED) != 0;
}

// Until the window is open, this is the size asked for, before any scaling to the display.
Vec2 Window::PixelSize() const {
    int width = _options.Width;
    int height = _options.Height;
    if (IsOpen()) {
        SDL_GL_GetDrawableSize(_window, &width, &height);
    }
    return {static_cast<float>(width), static_cast<float>(height)};
}

Vec2 Window::ToPixels(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(_window, &width, nullptr);
    // Mouse positions come in window units. In a window 540 units wide with 1080 pixels across,
    // the factor is 2 and (10, 20) becomes (20, 40); the horizontal ratio serves both axes.
    return Vec2{static_cast<float>(x), static_cast<float>(y)} * (PixelSize().X / static_cast<float>(width));
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(_window);
}

std::string Window::ClipboardText() const {
    if (_options.Offscreen) {
        return _offscreenClipboard;
    }
    // SDL allocates the text, so SDL must free it; the returned string has copied it by then.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboardText(const std::string& text) {
    if (_options.Offscreen) {
        _offscreenClipboard = text;
    } else {
        SDL_SetClipboardText(text.c_str());
    }
}

}  // namespace Zorvala
